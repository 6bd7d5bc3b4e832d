#pragma once

#include "storage/SettingsBlock.h"

#include <QString>
#include <QStringList>

void loadAllSettings(SettingsBlock &block);

// What a start-up load mended in memory; the files stay as they are until a save.
struct LoadRepairs
{
    // Bit i: slot i differs from what its file and Config.ini hold (its file damaged, its
    // name repaired, or its name shared with an earlier slot), so the mouse may lack it.
    int mended = 0;
    // The slots that took factory values for what their files lack, by their names.
    QStringList reset;
};
// loadAllSettings with the slot names repaired first (repairSlotNames, then
// renameRepeatedSlotNames): a renamed slot reads the file of the name it took, a later
// slot that shared a name reads the shared file.
LoadRepairs loadRepairedSettings(SettingsBlock &block);

// The process-wide profile list.
// True when Config.ini and every listed file were written.
bool writeProfileList(const SettingsBlock &block);
void readProfileList(SettingsBlock &block);
int findProfileByName(const QString &name);

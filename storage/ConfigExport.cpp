/*
 * Writes a settings block's profile records to an INI file as sections PROFILE_0, PROFILE_1 and so
 * on, next to the block header keys, and reads them back. Each exporter sets its keys on one
 * IniFile and commits them together. importWholeProfiles fills a copy of the block, reading each
 * profile section on its own thread from its own IniFile. It copies that result into the block
 * only when no section lacked a key and the file's last line was not cut.
 */
#include "storage/ConfigExport.h"

#include "storage/ConfigIni.h"
#include "storage/IniFile.h"
#include "storage/ProfileKeys.h"

#include <future>
#include <vector>

namespace {
QString exportSection(int index)
{
    // Index 3 gives "PROFILE_3".
    return QStringLiteral("PROFILE_") + QString::number(index);
}

void writeBlock(IniFile &ini, const SettingsBlock &block)
{
    writeBlockHeader(ini, block);
    for (int i = 0; i < ProfileCount; ++i)
        writeProfileKeys(ini, exportSection(i), block.profiles[i], LedSwitchKeys::Skipped);
}
}

bool exportProfiles(const SettingsBlock &block, const QString &fileName)
{
    IniFile ini(fileName);
    writeBlock(ini, block);
    return ini.commit();
}

bool exportConfiguration(const QString &mouseName, const SettingsBlock &block, const QString &fileName)
{
    IniFile ini(fileName);
    ini.setValue(mouseNameKey(), mouseName);
    writeBlock(ini, block);
    return ini.commit();
}

bool exportProfileSection(int index, const ProfileRecord &record, const QString &fileName)
{
    IniFile ini(fileName);
    writeProfileKeys(ini, exportSection(index), record, LedSwitchKeys::Skipped);
    return ini.commit();
}

bool holdsProfileSections(const QString &fileName)
{
    SettingsBlock scratch;
    // Only the verdict is wanted; the filled scratch block is thrown away.
    return importWholeProfiles(scratch, fileName);
}

// The five sections are read side by side, each from its own read of the file.
bool importWholeProfiles(SettingsBlock &block, const QString &fileName)
{
    // A copy, so a file that fails leaves the caller's block untouched.
    SettingsBlock read = block;
    std::vector<std::future<bool>> sections;
    for (int i = 0; i < ProfileCount; ++i) {
        // Each thread writes only its own profiles[i], and every future is joined below, before
        // read goes out of scope.
        sections.push_back(std::async(std::launch::async, [&read, &fileName, i] {
            const IniFile ini(fileName);
            return !ini.lastLineCut()
                   && readHeldProfileKeys(ini, exportSection(i), read.profiles[i], LedSwitchKeys::Skipped);
        }));
    }
    readBlockHeader(IniFile(fileName), read);
    bool whole = true;
    for (std::future<bool> &section : sections)
        whole = section.get() && whole;
    if (whole)
        block = read;
    return whole;
}

// Every stored field is replaced, missing keys giving 0, empty text or an invalid
// colour; LedMoveOFF and LedSleepTime keep their values.
void importProfiles(SettingsBlock &block, const QString &fileName)
{
    // Nothing is checked here: a missing key simply reads as 0 or empty.
    readBlockHeader(IniFile(fileName), block);
    for (int i = 0; i < ProfileCount; ++i)
        importProfileSection(i, block.profiles[i], fileName);
}

void importProfileSection(int index, ProfileRecord &record, const QString &fileName)
{
    readProfileKeys(IniFile(fileName), exportSection(index), record, LedSwitchKeys::Skipped);
}

#pragma once

#include "storage/ConfigExport.h"
#include "storage/ConfigIni.h"
#include "storage/FunctionCodes.h"
#include "storage/MacroFile.h"
#include "storage/MouseMacroSlots.h"
#include "storage/SettingsBlock.h"

#include <QString>

// A configuration file of five profiles that differ from each other and from the
// factory ones: rate, wheel speed, stages, a button, the lighting effect and two
// macros each (their files written into the macro folder, listed); slot 3 current.
// Another variant shifts every value by that much.
inline bool writeDifferingConfiguration(const QString &conf, int variant = 0)
{
    const quint8 rates[ProfileCount] = {1, 2, 4, 8, 2};
    const std::vector<int> buttons = tableButtonSlots();
    SettingsBlock block;
    initSettingsBlock(block);
    block.currentProfile = 2;
    for (int p = 0; p < ProfileCount; ++p) {
        ProfileRecord &record = block.profiles[size_t(p)];
        record.pollrate = rates[p];
        record.scrollspeed = quint8(2 + p + variant);
        for (DpiStage &stage : record.stages)
            stage.x = stage.y = stage.x + quint32(p + 1 + variant);
        record.buttons[size_t(buttons[1])].Fun = p % 2 ? FunMiddle : FunButtonOff;
        record.LedMode = quint8(1 + p);
        for (int m = 0; m < 2; ++m) {
            const QString name = QStringLiteral("P%1M%2").arg(p + 1).arg(m + 1);
            MacroFile macro;
            const quint8 usage = quint8(4 + 2 * p + m + variant);
            macro.rows = {{MacroKeyPress, 0, usage}, {MacroKeyRelease, 0, usage}};
            if (!writeMacroFile(name, macro, WriteSign::Leave) || (findMacroSlot(name) < 0 && addToMacroList(name) < 0))
                return false;
            record.buttons[size_t(buttons[size_t(2 + m)])] = ButtonSlot{0, FunMacro, 1, 0, {}, 0, 0, 0, 0, name};
        }
    }
    return writeMouseName(readCurrentProductName(), conf) && exportProfiles(block, conf);
}

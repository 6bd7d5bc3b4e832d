/*
 * Keeps in Config.ini which macro name each of the mouse's macro slots holds, and plans those
 * slots for a block of profiles. tableButtonSlots fixes which buttons count, and tableMacroNames
 * takes the names from them. planMouseMacroSlots keeps stored names in place while some profile
 * still uses them and fills the lowest free slots with the rest. Each read and write opens
 * Config.ini afresh.
 */
#include "storage/MouseMacroSlots.h"

#include "storage/ConfigIni.h"
#include "storage/FunctionCodes.h"
#include "storage/IniFile.h"
#include "storage/ModelDescriptor.h"

#include <algorithm>

namespace {
QString slotKey(int k)
{
    return QStringLiteral("MOUSE_MACROS/%1").arg(k);
}

bool contains(const std::vector<QString> &names, const QString &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Every profile's macros, profile 0 first, each name once.
std::vector<QString> blockMacroNames(const SettingsBlock &block)
{
    std::vector<QString> names;
    for (const ProfileRecord &record : block.profiles) {
        for (const QString &name : tableMacroNames(record)) {
            if (!contains(names, name))
                names.push_back(name);
        }
    }
    return names;
}
}

MouseMacroSlots readMouseMacroSlots()
{
    IniFile ini(configIniPath());
    MouseMacroSlots names;
    for (int k = 0; k < MouseMacroSlotCount; ++k)
        names[size_t(k)] = ini.text(slotKey(k));
    return names;
}

bool writeMouseMacroSlots(const MouseMacroSlots &names)
{
    // An unchanged list writes nothing and reports success.
    if (names == readMouseMacroSlots())
        return true;
    IniFile ini(configIniPath());
    // All keys are set; IniFile leaves the file as it is when it already holds that text.
    for (int k = 0; k < MouseMacroSlotCount; ++k)
        ini.setValue(slotKey(k), names[size_t(k)]);
    return ini.commit();
}

bool renameMouseMacroSlot(const QString &oldName, const QString &newName)
{
    if (oldName == newName || newName.isEmpty())
        return true;
    MouseMacroSlots names = readMouseMacroSlots();
    // Trace for slots [A, B, A, N] renaming A to N: clearing N gives [A, B, A, ""]; first is slot
    // 0; clearing A from there gives ["", B, "", ""]; slot 0 then takes N.
    std::replace(names.begin(), names.end(), newName, QString());
    const auto first = std::find(names.begin(), names.end(), oldName);
    std::replace(first, names.end(), oldName, QString());
    // When no slot holds oldName, only the slots of newName were cleared.
    if (first != names.end())
        *first = newName;
    return writeMouseMacroSlots(names);
}

std::vector<int> tableButtonSlots()
{
    std::vector<int> order;
    const int count = std::clamp(modelButtonCount(), 0, MatrixSize);
    for (int i = 0; i < count; ++i)
        order.push_back(i);
    // Slots 40 and 41 follow the model's buttons whatever their count.
    order.push_back(40);
    order.push_back(41);
    return order;
}

std::vector<QString> tableMacroNames(const ProfileRecord &record)
{
    std::vector<QString> names;
    for (int slot : tableButtonSlots()) {
        const ButtonSlot &button = record.buttons[size_t(slot)];
        if (usesMacroFile(button.Fun) && !button.macroname.isEmpty() && !contains(names, button.macroname))
            names.push_back(button.macroname);
    }
    return names;
}

int profilesOffTheirSlots(const MouseMacroSlots &stored, const SettingsBlock &block)
{
    int mask = 0;
    for (int p = 0; p < ProfileCount; ++p) {
        for (const QString &name : tableMacroNames(block.profiles[size_t(p)])) {
            // A count of 0 (not stored) or of 2 or more (repeated) marks the profile.
            if (std::count(stored.begin(), stored.end(), name) != 1)
                mask |= 1 << p;
        }
    }
    return mask;
}

std::optional<MouseMacroSlots> planMouseMacroSlots(const MouseMacroSlots &stored, const SettingsBlock &block)
{
    const std::vector<QString> used = blockMacroNames(block);
    MouseMacroSlots plan;
    for (int k = 0; k < MouseMacroSlotCount; ++k) {
        const QString &name = stored[size_t(k)];
        // First pass: a stored name keeps its slot when some profile uses it and no earlier slot
        // kept it; stored [X, A, A] with used [A, B] keeps only slot 1.
        if (!name.isEmpty() && std::find(plan.begin(), plan.end(), name) == plan.end() && contains(used, name))
            plan[size_t(k)] = name;
    }
    for (const QString &name : used) {
        if (std::find(plan.begin(), plan.end(), name) != plan.end())
            continue;
        // Second pass: each name not yet placed takes the lowest empty slot; in the example B
        // takes slot 0, giving [B, A, ""].
        auto freeSlot = std::find(plan.begin(), plan.end(), QString());
        // Fails when every slot is taken before all used names are placed.
        if (freeSlot == plan.end())
            return std::nullopt;
        *freeSlot = name;
    }
    return plan;
}

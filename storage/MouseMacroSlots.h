#pragma once

#include "storage/SettingsBlock.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

constexpr int MouseMacroSlotCount = 20;

// The macro (or recoil set) name each of the mouse's 20 macro slots was given, empty
// where none: Config.ini "MOUSE_MACROS/0" .. "MOUSE_MACROS/19".
using MouseMacroSlots = std::array<QString, MouseMacroSlotCount>;

MouseMacroSlots readMouseMacroSlots();
// Writes the slots that differ from the file; true when nothing failed.
bool writeMouseMacroSlots(const MouseMacroSlots &names);
// A renamed macro keeps its (first) slot; a slot that a freed macro of the new name
// still holds is cleared first, so no two slots carry one name.
bool renameMouseMacroSlot(const QString &oldName, const QString &newName);

// The button slots in the order the button table takes them: the model's buttons, then
// the wheel's two.
std::vector<int> tableButtonSlots();
// The macro names a profile's buttons use, each once, in table order.
std::vector<QString> tableMacroNames(const ProfileRecord &record);

// Bit i for each profile i of the block that runs a macro the stored slots do not hold
// exactly once (Config.ini edited by hand): the mouse's table of that profile may
// number a slot that another macro takes.
int profilesOffTheirSlots(const MouseMacroSlots &stored, const SettingsBlock &block);

// The slots for the five profiles of the block: a stored name keeps its slot (the
// first of a repeated one) while a profile uses it; every other slot is free, and the
// other macros, profile 0 to 4, each in table order, take the lowest free slots.
// Nothing when they do not fit.
std::optional<MouseMacroSlots> planMouseMacroSlots(const MouseMacroSlots &stored, const SettingsBlock &block);

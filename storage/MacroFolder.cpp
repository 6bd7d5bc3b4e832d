/*
 * Keeps macro names unique, derives names from chosen files, copies macro files and follows a
 * macro through the button slots that name it. forEachButtonUsing is the one walk over the
 * profiles' button slots; counting, renaming, resetting and the profile masks differ only in the
 * visitor they pass. changeProfileFiles carries the same changes into the saved profile files. It
 * loads each file into profile 0 of a scratch block, applies the change, and writes the file back
 * only when a slot changed.
 */
#include "storage/MacroFolder.h"

#include "storage/AppFolder.h"
#include "storage/ConfigIni.h"
#include "storage/FileCopy.h"
#include "storage/MacroFile.h"
#include "storage/MouseMacroSlots.h"
#include "storage/ProfileFiles.h"
#include "storage/ProfileList.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace {
const QString kSuffix = QStringLiteral(".MSMACRO");

bool endsWithSuffix(const QString &path)
{
    return path.endsWith(kSuffix, Qt::CaseInsensitive);
}

// Visits (slot, profile index, button index) for each slot that names the macro.
template <typename Block, typename Visit>
int forEachButtonUsing(Block &block, const QString &name, Visit visit)
{
    int n = 0;
    for (int p = 0; p < ProfileCount; ++p) {
        auto &buttons = block.profiles[size_t(p)].buttons;
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (usesMacroFile(buttons[i].Fun) && buttons[i].macroname == name) {
                visit(buttons[i], p, i);
                ++n;
            }
        }
    }
    return n;
}

// Runs the change on the stored profile of each slot name of the block and of the
// profile list, each file once, and writes back the files it changed.
bool changeProfileFiles(const SettingsBlock &block, const std::function<int(SettingsBlock &)> &change)
{
    bool saved = true;
    QStringList done;
    // The listed profiles that no slot holds name the macro as well.
    QStringList names = loadProfileList();
    // Profile-list names come first, then the block's slot names; done keeps each file to one
    // pass.
    names.append(QStringList(block.names.begin(), block.names.end()));
    for (const QString &name : qAsConst(names)) {
        if (done.contains(name))
            continue;
        // A missing file needs no change and is no failure; only something that exists at the path
        // but is not a profile file makes the result false.
        if (existingProfileFile(name).isEmpty()) {
            // Something else than a file stands where the slot's file belongs.
            saved = saved && !QFileInfo::exists(profileFilePath(name));
            continue;
        }
        done << name;
        SettingsBlock stored;
        // Each file is loaded alone into profile 0 of a fresh block, so the change sees only that
        // profile.
        loadSlotProfile(stored.profiles[0], name);
        if (change(stored) > 0)
            saved = saveProfileFile(stored.profiles[0], name) && saved;
    }
    return saved;
}
}

bool isMacroNameTaken(const QString &name)
{
    return fileExists(macroFilePath(name)) || findMacroSlot(name) >= 0;
}

QString freeMacroName(const QString &name)
{
    QString candidate = name;
    // Each candidate is built from the base name: "Fire" tries "Fire_2", then "Fire_3", never
    // "Fire_2_3".
    for (int k = 2; isMacroNameTaken(candidate); ++k)
        candidate = name + QStringLiteral("_%1").arg(k);
    return candidate;
}

QString macroNameOfFile(const QString &path)
{
    const QString file = QFileInfo(path).fileName();
    // chopped removes exactly the suffix's length, so "a.msmacro" gives "a" and a file named only
    // ".MSMACRO" gives the empty string.
    return endsWithSuffix(file) ? file.chopped(kSuffix.size()) : file;
}

QString withMacroSuffix(const QString &path)
{
    return endsWithSuffix(path) ? path : path + kSuffix;
}

CopyResult copyMacroFile(const QString &from, const QString &to, TargetFolder folder)
{
    const CopyResult result = copyFileReplacing(from, to, folder);
    if (result != CopyResult::Copied)
        return result;
    QFile copy(to);
    // The copy stays even when the permission change fails; the result is then TargetRefused.
    const bool owned = copy.setPermissions(copy.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return owned ? CopyResult::Copied : CopyResult::TargetRefused;
}

int countButtonsUsingMacro(const SettingsBlock &block, const QString &name)
{
    // The visitor does nothing, leaving only the count.
    return forEachButtonUsing(block, name, [](const ButtonSlot &, int, size_t) {});
}

int renameMacroInButtons(SettingsBlock &block, const QString &from, const QString &to)
{
    return forEachButtonUsing(block, from, [&to](ButtonSlot &slot, int, size_t) { slot.macroname = to; });
}

int resetButtonsUsingMacro(SettingsBlock &block, const QString &name)
{
    ProfileRecord factory;
    resetProfileToDefaults(factory);
    // i is the button's index, so each slot takes the factory setting of the same button.
    return forEachButtonUsing(block, name, [&factory](ButtonSlot &slot, int, size_t i) { slot = factory.buttons[i]; });
}

int profilesUsingMacro(const SettingsBlock &block, const QString &name)
{
    const std::vector<int> sent = tableButtonSlots();
    int mask = 0;
    forEachButtonUsing(block, name, [&mask, &sent](const ButtonSlot &, int p, size_t i) {
        // A match outside the button table sets no bit; a match on button 5 of profile 2 of an
        // eight-button model gives bit 2, value 4.
        if (std::find(sent.begin(), sent.end(), int(i)) != sent.end())
            mask |= 1 << p;
    });
    return mask;
}

bool markProfilesUsingMacro(const QString &name)
{
    // Both blocks are checked, so a profile is marked whether the window's settings or the last
    // written ones run the macro.
    return markProfilesWaiting(profilesUsingMacro(workingSettings, name)
                               | profilesUsingMacro(lastWrittenSettings, name));
}

bool renameMacroInProfileFiles(const SettingsBlock &block, const QString &from, const QString &to)
{
    return changeProfileFiles(block, [&](SettingsBlock &stored) { return renameMacroInButtons(stored, from, to); });
}

bool resetButtonsUsingMacroInProfileFiles(const SettingsBlock &block, const QString &name)
{
    return changeProfileFiles(block, [&](SettingsBlock &stored) { return resetButtonsUsingMacro(stored, name); });
}

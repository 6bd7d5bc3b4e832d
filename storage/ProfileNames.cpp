/*
 * Picks, checks and repairs the profile names that slots and the profile list use, so that each
 * name gives a usable file in either profile tree and no two slots share one. Copy names come from
 * freeCopyName, which asks a "taken" test (files only, or files plus slot names) until a candidate
 * is free. repairSlotNames and renameRepeatedSlotNames rewrite a block's names in place and report
 * the renamed slots as bit masks. planProfileDelete runs its checks in a fixed order and asks
 * pickReplacementProfileName, which walks the list in replacementOrder, for the name the current
 * slot takes.
 */
#include "storage/ProfileNames.h"

#include "storage/AppFolder.h"
#include "storage/ConfigIni.h"
#include "storage/ProfileFiles.h"

#include <algorithm>

namespace {
// A name is taken when either profile tree holds its file.
bool profileFileExists(const QString &name)
{
    return !existingProfileFile(name).isEmpty();
}

// The name is cut where the copy name would not fit in a file name.
template <class Taken>
QString freeCopyName(const QString &name, Taken taken)
{
    // Each tail is fitted anew, since a longer tail leaves less room: the same long name may be
    // cut shorter for " copy 12" than for " copy". The loop ends only when `taken` rejects a
    // candidate.
    QString target = fittedProfileName(name, QStringLiteral(" copy"));
    for (int m = 2; taken(target); ++m)
        target = fittedProfileName(name, QStringLiteral(" copy %1").arg(m));
    return target;
}

// Taken by a file in either tree or by a slot.
auto takenByFileOrSlot(const SettingsBlock &block)
{
    // The lambda holds a reference to the block's names, so it sees renames made after it is built
    // and must not outlive the block.
    return [&names = block.names](const QString &candidate) {
        return profileFileExists(candidate) || std::find(names.begin(), names.end(), candidate) != names.end();
    };
}

// A name too long for a file is cut to fit; a cut that another slot holds takes a copy
// name. Any other unusable name takes "Profile <slot + 1>", else the lowest free one.
QString repairedSlotName(const SettingsBlock &block, int slot)
{
    const QString &stored = block.names[size_t(slot)];
    // Only plain names that are too long are cut; empty, path-like and template names fall through
    // to "Profile <n>".
    if (isPlainFileName(stored) && !fitsProfileFileName(stored)) {
        const QString cut = fittedProfileName(stored);
        return isNameUsedByOtherSlotOf(block, slot, cut) ? freeCopyName(stored, takenByFileOrSlot(block)) : cut;
    }
    QString name = QStringLiteral("Profile %1").arg(slot + 1);
    // At most four other slots hold names, so one of "Profile 1".."Profile 5" is free and the loop
    // ends within five tries.
    for (int n = 1; isNameUsedByOtherSlotOf(block, slot, name); ++n)
        name = QStringLiteral("Profile %1").arg(n);
    return name;
}

// The walk's order over the other entries of the list.
QVector<int> replacementOrder(int count, int index)
{
    QVector<int> order;
    if (index < 0 || index >= count) {
        for (int j = 0; j < count; ++j)
            order << j;
        return order;
    }
    // Example: count 5, index 2 gives 3, 1, 0, 4; index 4, the last entry, gives 3, 2, 1, 0.
    if (index + 1 < count)
        order << index + 1;
    for (int j = index - 1; j >= 0; --j)
        order << j;
    for (int j = index + 2; j < count; ++j)
        order << j;
    return order;
}
}

bool isDefaultProfileName(const QString &name)
{
    for (int k = 1; k <= ProfileCount; ++k) {
        // The match is exact and case-sensitive, so "profile 1" is not a default name.
        if (name == QStringLiteral("Profile %1").arg(k))
            return true;
    }
    return false;
}

QString newProfileName()
{
    int n = 1;
    // Only files count here, not slot names.
    while (profileFileExists(QStringLiteral("Profile %1").arg(n)))
        ++n;
    return QStringLiteral("Profile %1").arg(n);
}

QString copyProfileName(const QString &name)
{
    return freeCopyName(name, profileFileExists);
}

NewProfileName checkNewProfileName(const QString &name)
{
    if (!isSafeProfileName(name))
        return NewProfileName::Unsafe;
    return profileFileExists(name) ? NewProfileName::Exists : NewProfileName::Accepted;
}

int repairSlotNames(SettingsBlock &block)
{
    int repaired = 0;
    for (int i = 0; i < ProfileCount; ++i) {
        const QString &stored = block.names[size_t(i)];
        // The template name is plain and fits, yet it is still repaired.
        if (isSafeProfileName(stored) && !isTemplateProfileName(stored))
            continue;
        block.names[size_t(i)] = repairedSlotName(block, i);
        repaired |= 1 << i;
    }
    return repaired;
}

int renameRepeatedSlotNames(SettingsBlock &block)
{
    auto &names = block.names;
    int renamed = 0;
    for (int i = 1; i < ProfileCount; ++i) {
        const auto earlier = names.begin() + i;
        // Only earlier slots are searched, so the first holder of a name keeps it. Later repeats
        // each get a different copy name, because the test sees the names already changed.
        if (std::find(names.begin(), earlier, names[size_t(i)]) == earlier)
            continue;
        names[size_t(i)] = freeCopyName(names[size_t(i)], takenByFileOrSlot(block));
        renamed |= 1 << i;
    }
    return renamed;
}

bool loadReplacesStoredProfile(const SettingsBlock &loaded, const SettingsBlock &current)
{
    for (const QString &name : loaded.names) {
        const bool held = std::find(current.names.begin(), current.names.end(), name) != current.names.end();
        // A loaded name that no current slot holds but whose file exists would overwrite that
        // file.
        if (!held && profileFileExists(name))
            return true;
    }
    return false;
}

bool isNameUsedByOtherSlot(const SettingsBlock &block, const QString &name)
{
    return isNameUsedByOtherSlotOf(block, safeProfileIndex(block.currentProfile), name);
}

bool isNameUsedByOtherSlotOf(const SettingsBlock &block, int slot, const QString &name)
{
    for (int k = 0; k < ProfileCount; ++k) {
        if (k != slot && block.names[size_t(k)] == name)
            return true;
    }
    return false;
}

QString pickReplacementProfileName(const QStringList &list, int index, const SettingsBlock &block)
{
    // An index outside the list deletes no entry, so every safe, unused entry may replace it.
    const QString deleted = index >= 0 && index < list.size() ? list[index] : QString();
    for (int j : replacementOrder(list.size(), index)) {
        const QString &candidate = list[j];
        if (candidate != deleted && isSafeProfileName(candidate) && !isNameUsedByOtherSlot(block, candidate))
            return candidate;
    }
    return QString();
}

ProfileDeletePlan planProfileDelete(const QStringList &list, const SettingsBlock &block, const QString &name)
{
    ProfileDeletePlan plan;
    plan.name = name;
    plan.listIndex = list.indexOf(plan.name);
    // The order matters: a list of one entry is RetainOne even for a default name, and only the
    // Allowed and last RetainOne branches set a replacement.
    if (list.size() <= 1)
        plan.check = ProfileDeleteCheck::RetainOne;
    else if (isDefaultProfileName(plan.name))
        plan.check = ProfileDeleteCheck::DefaultName;
    else if (isNameUsedByOtherSlot(block, plan.name))
        plan.check = ProfileDeleteCheck::UsedByOtherSlot;
    else if ((plan.replacement = pickReplacementProfileName(list, plan.listIndex, block)).isEmpty())
        plan.check = ProfileDeleteCheck::RetainOne;
    else
        plan.check = ProfileDeleteCheck::Allowed;
    return plan;
}

int firstLetterOfMask(quint32 mask)
{
    // Bits 26 to 31 are never checked, so a mask with only those bits set gives 'A' + 26.
    for (int i = 0; i < 26; ++i) {
        if (mask & (1u << i))
            return 'A' + i;
    }
    return 'A' + 26;
}

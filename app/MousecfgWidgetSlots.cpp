/*
 * Moves the current profile slot, keeps the stored-profile list and its menu, and tracks which key
 * button is selected. switchProfileSlot and onProfileMenuAction change the current slot in
 * workingSettings and store its number. buildProfileMenu rebuilds the list menu from
 * m_profileList, and a click on an entry defers takeListedProfile, which loads that file into the
 * current slot. Key selection is kept per group in m_selectedKey and m_iKeyGroup and drawn by
 * highlightKeyButton.
 */
#include "app/MousecfgWidget.h"

#include "device/HostActions.h"
#include "device/SettingsCommands.h"
#include "storage/ConfigIni.h"
#include "storage/ProfileFiles.h"
#include "storage/ProfileList.h"
#include "storage/ProfileNames.h"
#include "storage/SettingsBlock.h"
#include "widgets/QuorAction.h"
#include "widgets/QuorMessageBox.h"
#include "widgets/QuorPushButton.h"
#include "widgets/UiScale.h"

#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace {
// Group numbers match the onHotspot calls: 0 for the front hot-spots, 2 for the arrows.
enum KeyGroup { FrontKeys = 0, SideKeys = 1, ArrowKeys = 2, KeyGroupCount = 3 };
// m_hotspots holds the front keys first, then the side keys. Side key 3 is m_hotspots[23].
constexpr int KeysPerView = 20;
}

bool MousecfgWidget::switchProfileSlot(int index, bool reload)
{
    // Clamped first, so an out-of-range index still names a real slot.
    index = safeProfileIndex(index);
    m_profileButton->setCaption(m_profileActions[size_t(index)]->text());
    workingSettings.currentProfile = quint8(index);
    if (reload)
        loadSlotFromFile(index, workingSettings.names[size_t(index)]);
    m_nameEdit->setText(workingSettings.names[size_t(index)]);
    refreshPages();
    // The result reports only whether the slot number was stored; the steps above run either way.
    return saveCurrentProfileId(index);
}

bool MousecfgWidget::loadSlotFromFile(int slot, const QString &name)
{
    // Empty when no file holds the name; the slot then keeps its current values.
    const QString path = existingProfileFile(name);
    if (path.isEmpty()) {
        showMessage(OneButton, "The profile file could not be found.");
        return false;
    }
    ProfileRecord &record = workingSettings.profiles[size_t(slot)];
    loadSlotProfile(record, name);
    record.ProfileName = name;
    return true;
}

// The current slot's name in the edit, its number on the profile button.
void MousecfgWidget::showCurrentName(const QString &name)
{
    const int current = safeProfileIndex(workingSettings.currentProfile);
    workingSettings.names[size_t(current)] = name;
    m_nameEdit->setText(name);
    m_profileButton->setCaption(m_profileActions[size_t(current)]->text());
}

// The slot menu also tells the mouse at once; a slot that could not be stored is told
// after that.
void MousecfgWidget::onProfileMenuAction()
{
    // The sender is matched against the owned actions to get the slot index.
    const auto found = std::find_if(m_profileActions.begin(), m_profileActions.end(),
                                    [this](const std::unique_ptr<QuorAction> &a) { return a.get() == sender(); });
    if (found == m_profileActions.end())
        return;
    const int index = int(found - m_profileActions.begin());
    // With reload false the slot keeps its values in memory; they are sent to the mouse below.
    const bool stored = switchProfileSlot(index, false);
    buildProfileMenu();
    setActiveProfile(index);
    commitAll();
    setWindowsMouseSpeed();
    m_nameEdit->setText(workingSettings.names[size_t(index)]);
    if (!stored)
        showMessage(OneButton, "The settings could not be saved.");
}

void MousecfgWidget::loadProfileList()
{
    m_profileList = ::loadProfileList();
}

bool MousecfgWidget::saveProfileList()
{
    return ::saveProfileList(m_profileList);
}

bool MousecfgWidget::addToProfileList(const QString &name)
{
    m_profileList << name;
    const bool saved = saveProfileList();
    if (!saved)
        showMessage(OneButton, "The settings could not be saved.");
    buildProfileMenu();
    return saved;
}

void MousecfgWidget::buildProfileMenu()
{
    // Clearing the vector destroys the previous actions it owns, so no stale entry stays
    // connected.
    m_spareMenu->clear();
    m_profileListActions.clear();
    for (const QString &name : qAsConst(m_profileList)) {
        auto action = std::make_unique<QuorAction>(m_spareMenu);
        action->setText(name);
        m_spareMenu->addAction(action.get());
        connect(action.get(), &QAction::triggered, this, &MousecfgWidget::onProfileListAction);
        m_profileListActions.push_back(std::move(action));
    }
    m_spareMenu->setFixedWidth(scaledPixels(152, m_dScale));
    m_nameApplyButton->setMenu(m_spareMenu);
}

// The entry's work waits for the event loop: a message box it opens may let the
// menu be rebuilt, which deletes the entry.
void MousecfgWidget::onProfileListAction()
{
    const auto found = std::find_if(m_profileListActions.begin(), m_profileListActions.end(),
                                    [this](const std::unique_ptr<QuorAction> &a) { return a.get() == sender(); });
    // index is used only after the end check below.
    const int index = int(found - m_profileListActions.begin());
    if (found == m_profileListActions.end() || index >= m_profileList.size())
        return;
    const QString name = m_profileList[index];
    // The name is captured by value, so it survives a rebuild that deletes the action.
    QTimer::singleShot(0, this, [this, name] { takeListedProfile(name); });
}

// Puts a stored profile into the current slot.
void MousecfgWidget::takeListedProfile(const QString &name)
{
    // One name per slot: a name held by another slot is refused and nothing loads.
    if (isNameUsedByOtherSlot(workingSettings, name)) {
        showMessage(OneButton, "Profile is Already Used!");
        return;
    }
    const int current = safeProfileIndex(workingSettings.currentProfile);
    if (!loadSlotFromFile(current, name))
        return;
    showCurrentName(name);
    refreshPages();
}

void MousecfgWidget::selectKeyButton(quint8 index, quint8 group)
{
    if (group >= KeyGroupCount)
        return;
    m_iKeyGroup = group;
    m_selectedKey[group] = index;
    highlightKeyButton(index, group);
}

// Marks the hot-spot or arrow of the key without storing it as the selection.
void MousecfgWidget::highlightKeyButton(quint8 index, quint8 group)
{
    if (group >= KeyGroupCount)
        return;
    // Every hot-spot and both arrows first get setSelected(true); then only the chosen button gets
    // false.
    for (QuorPushButton *spot : m_hotspots)
        spot->setSelected(true);
    m_arrowUp->setSelected(true);
    m_arrowDown->setSelected(true);
    QuorPushButton *chosen = nullptr;
    if (group == ArrowKeys)
        chosen = index == 0 ? m_arrowUp : index == 1 ? m_arrowDown : nullptr;
    else if (index < KeysPerView)
        chosen = m_hotspots[size_t(group == SideKeys ? KeysPerView + index : index)];
    if (chosen)
        chosen->setSelected(false);
}

// While a macro is recorded the window's commands wait.
void MousecfgWidget::slotEnableButtons(bool enable)
{
    // Tab buttons come first, then m_buttons 4 to 13. Buttons 14 and 15 are switched below,
    // together with the name edit and the other buttons.
    std::vector<QuorPushButton *> buttons(m_buttons.begin(), m_buttons.begin() + TabCount);
    buttons.insert(buttons.end(), {m_langButton, m_closeButton, m_minButton, m_firmwareButton, m_profileButton});
    buttons.insert(buttons.end(), m_buttons.begin() + 4, m_buttons.begin() + 14);
    for (QuorPushButton *button : buttons)
        button->setButtonEnabled(enable);
    m_nameEdit->setEnabled(enable);
    for (QuorPushButton *button : {m_nameApplyButton, m_mouseButton, m_buttons[14], m_buttons[15]})
        button->setButtonEnabled(enable);
}

void MousecfgWidget::SelBtnChanged(quint8 index, quint8 group)
{
    selectKeyButton(index, group);
}

// A profile-menu entry names the current slot.
void MousecfgWidget::slot_show_profilename(QAction *action)
{
    if (!action)
        return;
    m_profileButton->setCaption(action->text());
    // Only the slot's name changes; no file is loaded into it.
    workingSettings.names[size_t(safeProfileIndex(workingSettings.currentProfile))] = action->text();
}

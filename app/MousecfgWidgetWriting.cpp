/*
 * Routes the window's button clicks to profile, file and view commands, and writes the settings to
 * the mouse behind a progress dialog. onButtonClicked looks up the sender in the rows that
 * dispatchRows builds and runs the first match. The import, load and reset commands finish through
 * writeToMouse. writeToMouse stops the status thread, runs QuorProcessThread while the dialog is
 * modal under ModalGate, restarts polling if it was running, and then reports the thread's result.
 * Messages and dialogs go through ModalGate, so deferWhileBusy can hold other work until they
 * close.
 */
#include "app/MousecfgWidget.h"

#include "device/BatteryThreadControl.h"
#include "device/QuorProcessThread.h"
#include "storage/AppFolder.h"
#include "storage/ConfigExport.h"
#include "storage/ConfigIni.h"
#include "storage/FileCopy.h"
#include "storage/ModelDescriptor.h"
#include "storage/ProfileFiles.h"
#include "storage/ProfileList.h"
#include "storage/ProfileNames.h"
#include "storage/RegularFile.h"
#include "storage/SettingsBlock.h"
#include "widgets/FileDialogs.h"
#include "widgets/ModalGate.h"
#include "widgets/QuorMessageBox.h"
#include "widgets/QuorProcessDialog.h"
#include "widgets/QuorPushButton.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLineEdit>

#include <utility>

namespace {
// Indexes into m_buttons. The indexes below 4 serve as tab buttons through the TabCount loop in
// dispatchRows.
constexpr int ExportButton = 4, ImportButton = 5, ResetButton = 6, AddButton = 7, DeleteButton = 8,
              CopyButton = 9, ResetAllButton = 10, OkButton = 11, CancelButton = 12, ApplyButton = 13,
              LoadButton = 14, SaveButton = 15;
const QString ProfileSuffix = QStringLiteral(".prof");
constexpr const char *UnreadableFileText = "The file could not be read.";

// The profile a file holds is named by the file name less its final ".prof".
QString profileNameOfFile(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    // Only one final suffix goes: "a.prof.prof" gives "a.prof", and a name without ".prof" stays
    // whole.
    if (name.endsWith(ProfileSuffix))
        name.chop(ProfileSuffix.size());
    return name;
}
}

// Rows in the order the sender is looked for; the first match runs.
std::vector<MousecfgWidget::DispatchRow> MousecfgWidget::dispatchRows()
{
    // The rows are rebuilt on each click, so they always hold the current button pointers.
    auto button = [this](int i) { return m_buttons[size_t(i)]; };
    std::vector<DispatchRow> rows = {
        {m_closeButton, [this] { hideWindow(); }},
        {m_minButton, [this] { showMinimized(); }},
        {m_nameApplyButton, [this] { renameProfile(); }},
        {button(AddButton), [this] { addProfile(); }},
        {button(DeleteButton), [this] { deleteProfile(); }},
        {button(CopyButton), [this] { copyProfile(); }},
        {button(LoadButton), [this] { loadConfiguration(); }},
        {button(SaveButton), [this] { saveConfiguration(); }},
        {button(ExportButton), [this] { exportProfile(); }},
        {button(ImportButton), [this] { importProfile(); }},
        {button(ResetButton), [this] { resetProfile(); }},
        {button(ResetAllButton), [this] { resetAllProfiles(); }},
        {button(OkButton), [this] { confirmAndClose(); }},
        {button(CancelButton), [this] { cancelChanges(); }},
        {button(ApplyButton), [this] { applyChanges(); }},
        {m_frontButton, [this] { showFrontView(); }},
        {m_sideButton, [this] { showSideView(); }},
    };
    for (QuorPushButton *slot : m_slotButtons)
        rows.emplace_back(slot, [this] { markFirstSlotButton(); });
    for (int i = 0; i < TabCount; ++i)
        rows.emplace_back(button(i), [this, i] { switchPage(i); });
    // Only the 20 front hot-spots are routed here, all with group 0.
    for (int k = 0; k < 20; ++k)
        rows.emplace_back(m_hotspots[size_t(k)], [this, k] { onHotspot(k, 0); });
    rows.emplace_back(m_arrowUp, [this] { onHotspot(0, 2); });
    rows.emplace_back(m_arrowDown, [this] { onHotspot(1, 2); });
    return rows;
}

void MousecfgWidget::onButtonClicked()
{
    auto *button = qobject_cast<QuorPushButton *>(sender());
    if (!button)
        return;
    for (const DispatchRow &row : dispatchRows()) {
        if (row.first == button) {
            row.second();
            return;
        }
    }
}

void MousecfgWidget::writeToMouse(bool sendAll)
{
    // A write already running makes a second request do nothing.
    if (m_bWriting)
        return;
    // Slots the load mended wait too; a Config.ini that still cannot take them fails the
    // write's own mark as well, which says so.
    markMendedSlots();
    QuorProcessDialog dialog(this);
    QuorProcessThread thread;
    thread.setSendAll(sendAll);
    connect(&thread, &QuorProcessThread::DoProcessDlg, &dialog, &QuorProcessDialog::slotProcessDlg);
    // Stopped before any event loop runs: news the mouse sent before the click waits
    // for the write, which may overwrite it, instead of being shown after it.
    const bool polling = m_batteryControl->isBatteryThreadRunning();
    m_batteryControl->stopBatteryThread();
    m_bWriting = true;
    const int shown = ModalGate::run([&] {
        thread.start(QThread::InheritPriority);
        const int result = dialog.exec();
        // A quit from outside ends every event loop; the thread still needs this one for
        // the status thread's stop and start.
        while (!thread.wait(10))
            QCoreApplication::processEvents();
        return result;
    });
    m_bWriting = false;
    // Not restarted twice if something else started it during the write.
    if (polling && !m_batteryControl->isBatteryThreadRunning())
        m_batteryControl->startBatteryThread();
    // The result is reported only when the dialog closed accepted. A settings-save failure and
    // each faulty macro are reported in addition to the send result.
    if (shown == QDialog::Accepted) {
        if (thread.result() == QuorProcessThread::ResultMouseOff)
            showMessage(TwoButtons, "Mouse is sleeping or not connected.");
        else if (thread.result() == QuorProcessThread::ResultTooManyMacros)
            showMessageText(OneButton, QObject::tr("The profiles use more than 20 macros; the mouse holds 20. "
                                                   "The settings were saved; nothing was sent to the mouse."));
        else if (thread.result() != QuorProcessThread::ResultWritten)
            showMessage(TwoButtons, "Send data failed, please try again.");
        if (!thread.settingsSaved())
            showMessage(OneButton, "The settings could not be saved.");
        for (const FaultyMacro &macro : thread.faultyMacros())
            showMessageText(OneButton, macro.fault == FaultyMacro::Missing
                                           ? QObject::tr("The macro file %1 is missing.").arg(macro.name)
                                           : QObject::tr("The macro file %1 is damaged.").arg(macro.name));
    }
}

bool MousecfgWidget::deferWhileBusy(std::function<void()> work)
{
    return ModalGate::defer(this, std::move(work));
}

// A quit asked for while a dialog is open (a write, too) comes once it has closed;
// meanwhile the window and the dialog come to the front, so the user sees what holds it.
void MousecfgWidget::requestQuit()
{
    if (deferWhileBusy([] { QCoreApplication::quit(); }))
        raiseWithDialog();
    else
        QCoreApplication::quit();
}

int MousecfgWidget::showMessage(int type, const char *text)
{
    return showMessageText(type, QObject::tr(text));
}

int MousecfgWidget::showMessageText(int type, const QString &text)
{
    QuorMessageBox box(type, QString(), QObject::tr("Warning"), text, this, false, Qt::FramelessWindowHint);
    return ModalGate::exec(box);
}

QString MousecfgWidget::askFileName(bool save, const char *title, const char *filter)
{
    // "Profile File(*.prof)": a file saved without a suffix takes ".prof".
    const QString suffix =
        QString::fromLatin1(filter).section(QStringLiteral("(*."), 1).section(QLatin1Char(')'), 0, 0);
    const QStringList paths = runFileDialog(
        {save ? FileDialogKind::SaveFile : FileDialogKind::OpenFile, this, tr(title), QString(), tr(filter)}, suffix);
    // Empty when the dialog returned no path; every caller treats that as cancel.
    return paths.value(0);
}

// The profile file on disk is exported, not what the pages hold unsaved.
void MousecfgWidget::exportProfile()
{
    const QString fileName = askFileName(true, QT_TR_NOOP("Save Profile File"), QT_TR_NOOP("Profile File(*.prof)"));
    if (fileName.isEmpty())
        return;
    const int current = safeProfileIndex(workingSettings.currentProfile);
    const QString name = workingSettings.names[size_t(current)];
    // With no file on disk, the current slot is first saved to the model path. If that fails, the
    // export is refused.
    QString source = existingProfileFile(name);
    if (source.isEmpty()) {
        source = modelProfileFilePath(modelFolderProductName(), name);
        if (source.isEmpty() || !saveProfile(0, workingSettings.profiles[size_t(current)], source))
            source.clear();
    }
    // The model name is written into the source file before the copy, so an import can match it
    // against the current mouse.
    const bool exported = !source.isEmpty() && writeMouseName(modelFolderProductName(), source)
                          && copyFileReplacing(source, fileName) == CopyResult::Copied;
    if (!exported)
        showMessage(OneButton, "The file could not be saved.");
}

void MousecfgWidget::importProfile()
{
    const QString fileName = askFileName(false, QT_TR_NOOP("Load Profile File"), QT_TR_NOOP("Profile File(*.prof)"));
    if (fileName.isEmpty())
        return;
    const QString name = profileNameOfFile(fileName);
    if (!isReadableFile(fileName)) {
        showMessage(OneButton, UnreadableFileText);
        return;
    }
    // The file must name the current model, be a profile and carry a new name before anything
    // changes.
    if (readMouseName(fileName) != modelFolderProductName()) {
        showMessage(OneButton, "The file is not match current mouse!");
        return;
    }
    if (!holdsProfile(fileName)) {
        showMessage(OneButton, "The file is not a profile file.");
        return;
    }
    qDebug() << name;
    if (!acceptNewProfileName(name))
        return;
    if (!profileListHasRoom(m_profileList)) {
        showMessage(OneButton, "The profile list is full.");
        return;
    }
    // The slots are marked waiting before any file is copied; a failure stops the import with a
    // message.
    if (!markSlotsWaiting())
        return;
    const int current = safeProfileIndex(workingSettings.currentProfile);
    const QString target = modelProfileFilePath(modelFolderProductName(), name);
    const CopyResult copied = copyFileReplacing(fileName, target);
    if (copied == CopyResult::SourceRefused) {
        showMessage(OneButton, UnreadableFileText);
        return;
    }
    if (copied == CopyResult::TargetRefused) {
        showMessage(OneButton, "The profile file could not be written.");
        return;
    }
    addToProfileList(name);
    // The imported file then fills the current slot and is sent to the mouse.
    loadProfile(0, workingSettings.profiles[size_t(current)], target);
    refreshPages();
    showCurrentName(name);
    writeToMouse(false);
}

void MousecfgWidget::saveConfiguration()
{
    const QString fileName = askFileName(true, QT_TR_NOOP("Save Config File"), QT_TR_NOOP("Config File(*.conf)"));
    if (fileName.isEmpty())
        return;
    // What the pages show, unapplied edits too; the working block stays as it is.
    if (!exportConfiguration(modelFolderProductName(), settingsAsShown(), fileName))
        showMessage(OneButton, "The file could not be saved.");
}

void MousecfgWidget::loadConfiguration()
{
    const QString fileName = askFileName(false, QT_TR_NOOP("Load Config File"), QT_TR_NOOP("Config File(*.conf)"));
    if (fileName.isEmpty())
        return;
    if (!isReadableFile(fileName)) {
        showMessage(OneButton, UnreadableFileText);
        return;
    }
    if (readMouseName(fileName) != modelFolderProductName()) {
        showMessage(OneButton, "The file is not match current mouse!");
        return;
    }
    // The write marks and sends all five profiles.
    SettingsBlock loaded = lastWrittenSettings;
    if (!importWholeProfiles(loaded, fileName)) {
        showMessage(OneButton, "The file is not a complete configuration file.");
        return;
    }
    // Names are repaired and repeats renamed before comparing with the stored profiles, so the
    // question below sees the final names.
    repairSlotNames(loaded);
    renameRepeatedSlotNames(loaded);
    // The confirmation is asked only when the load would replace a stored profile of the same
    // name.
    if (loadReplacesStoredProfile(loaded, workingSettings)
        && showMessage(TwoButtons, "Are you sure you want replace the stored profiles of the same name?")
               != QDialog::Accepted)
        return;
    // Clamped before it replaces workingSettings, since later steps index the names array with it.
    loaded.currentProfile = quint8(safeProfileIndex(loaded.currentProfile));
    workingSettings = loaded;
    switchPage(LightingTab);
    refreshPages();
    updateArrowButtons();
    showCurrentName(workingSettings.names[size_t(safeProfileIndex(workingSettings.currentProfile))]);
    writeToMouse(true);
}

// A damaged model file counts as none: the built-in model and factory profile serve,
// and the user hears of it once.
void MousecfgWidget::tellIfInstallDamaged()
{
    if (m_bInstallDamageTold || !modelDescriptorDamaged())
        return;
    m_bInstallDamageTold = true;
    showMessage(OneButton, "The install is damaged: the built-in settings are used.");
}

// A load that found damaged slot files (or no usable name) names those profiles once a
// run, and says when Config.ini could not mark them.
void MousecfgWidget::tellLoadRepairs()
{
    if (!m_resetProfilesToTell.isEmpty()) {
        // The pending list empties as it is read, so each name is told once; the told names are
        // kept.
        const QStringList names = std::exchange(m_resetProfilesToTell, {});
        m_toldResetProfiles << names;
        const QString list = names.join(QStringLiteral(", "));
        showMessageText(OneButton, QObject::tr("These profiles were damaged; the factory values take the place of "
                                               "what their files lack: %1")
                                       .arg(list));
    }
    if (std::exchange(m_bMarkFailureToTell, false))
        showMessage(OneButton, "The settings could not be saved.");
}

void MousecfgWidget::resetProfile()
{
    tellIfInstallDamaged();
    if (showMessage(TwoButtons, "Are you sure you want reset this profile?") != QDialog::Accepted)
        return;
    const int current = safeProfileIndex(workingSettings.currentProfile);
    qDebug("Accepted %d", current);
    // Only the current slot is reset; its name stays.
    resetProfileToDefaults(workingSettings.profiles[size_t(current)]);
    retranslateUi();
    refreshPages();
    m_nameEdit->setText(workingSettings.names[size_t(current)]);
    writeToMouse(false);
}

void MousecfgWidget::resetAllProfiles()
{
    tellIfInstallDamaged();
    if (showMessage(TwoButtons, "Are you sure you want reset all profiles?") != QDialog::Accepted)
        return;
    // Every slot is reset, so all profiles are sent.
    initSettingsBlock(workingSettings);
    refreshPages();
    showCurrentName(workingSettings.names[size_t(safeProfileIndex(workingSettings.currentProfile))]);
    writeToMouse(true);
}

// OK writes what the pages show, as Apply does.
void MousecfgWidget::confirmAndClose()
{
    // The pages are stored into the profile first, so the write sends what they show.
    storeUiIntoProfile();
    writeToMouse(false);
    hideWindow();
}

void MousecfgWidget::cancelChanges()
{
    // The slot is reloaded from its file, which drops values not yet applied.
    hideWindow();
    switchProfileSlot(safeProfileIndex(workingSettings.currentProfile), true);
}

void MousecfgWidget::applyChanges()
{
    storeUiIntoProfile();
    writeToMouse(false);
}

void MousecfgWidget::showFrontView()
{
    // Back on the front view, the key group saved when the side view opened is restored.
    m_iKeyGroup = m_iSavedKey;
    m_bFrontView = true;
    showMouseView(true);
}

void MousecfgWidget::showSideView()
{
    // The side view always uses group 1; the previous group is kept for the return.
    m_iSavedKey = m_iKeyGroup;
    m_bFrontView = false;
    m_iKeyGroup = 1;
    showMouseView(false);
}

void MousecfgWidget::onHotspot(int index, int group)
{
    selectKeyButton(quint8(index), quint8(group));
    showButtonGroupOnPage();
}

// The slot buttons have no area; a click marks the first of them, whichever it was.
void MousecfgWidget::markFirstSlotButton()
{
    for (QuorPushButton *slot : m_slotButtons)
        slot->setSelected(false);
    m_slotButtons[0]->setSelected(true);
}

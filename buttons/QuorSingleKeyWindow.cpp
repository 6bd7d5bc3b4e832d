/*
 * Records one key through a keyboard hook that lets keys pass on. Each new event from the hook
 * replaces the shown name and m_keyCode, and OK is enabled only when that code has a HID usage.
 */
#include "buttons/QuorSingleKeyWindow.h"

#include "storage/KeyCodes.h"
#include "widgets/QuorLabel.h"
#include "widgets/QuorPushButton.h"

#include <QToolButton>

QuorSingleKeyWindow::QuorSingleKeyWindow(QWidget *parent)
    : QuorParamDialog(parent, 400, 258)
    , m_hook(this, [this] { return m_capturing; }, [this](int code, int flags) { return onKey(code, flags); },
             KeyCaptureHook::Pass::On)
{
    buildUi();
    m_hook.ensureHook();
    retranslate();
}

QuorSingleKeyWindow::~QuorSingleKeyWindow()
{
    m_hook.removeHook();
}

void QuorSingleKeyWindow::buildUi()
{
    m_keyField = makeKeyField(300, 30);
    buildButtons(QObject::tr("Ok"), QObject::tr("No"));
    updateOkButton();
}

void QuorSingleKeyWindow::showStoredKey(int code)
{
    // Only the low byte is used, both for the name and for the stored code.
    m_keyField->setCaption(keyCodeName(unsigned(code & 0xFF)));
    m_keyCode = quint8(code);
    updateOkButton();
}

bool QuorSingleKeyWindow::onKey(int code, int flags)
{
    // Events the hook does not report as new are left untaken.
    if (!m_hook.isNewEvent(code, flags))
        return false;
    m_keyField->setCaption(keyCodeName(unsigned(code)));
    m_keyCode = quint8(code);
    updateOkButton();
    return true;
}

bool QuorSingleKeyWindow::canAccept() const
{
    return keyCodeHasUsage(m_keyCode);
}

void QuorSingleKeyWindow::retranslate()
{
    m_title->setCaption(QObject::tr("Single Key"));
    m_ok->setText(QObject::tr("OK"));
    m_cancel->setText(QObject::tr("Cancel"));
    setKeyFieldLayout(m_keyField);
}

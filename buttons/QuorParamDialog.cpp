/*
 * Provides the frameless, skinned base for the parameter dialogs. It sizes the window and title
 * from design pixels times the UI scale, paints a skin frame, and offers builders for OK and
 * Cancel buttons, a key field and the standard column layout. Subclasses report through canAccept
 * whether OK may close the dialog, which accept and updateOkButton consult, and through
 * keysCaptured whether keys are being recorded, which keyPressEvent consults. buildButtons must
 * run before the button setters and layout builders, since they use m_ok and m_cancel.
 */
#include "buttons/QuorParamDialog.h"

#include "storage/Theme.h"
#include "widgets/BoundedIntValidator.h"
#include "widgets/DialogButtons.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/QuorLabel.h"
#include "widgets/QuorPushButton.h"
#include "widgets/SkinFont.h"
#include "widgets/SkinPaths.h"
#include "widgets/UiScale.h"
#include "widgets/WidgetLook.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

QuorParamDialog::QuorParamDialog(QWidget *parent, int designWidth, int designHeight)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
    , m_scale(uiScale())
{
    setFixedSize(scaledPixels(designWidth, m_scale), scaledPixels(designHeight, m_scale));
    // The skin is rebuilt from its image with dithering turned off; the translucent background
    // attribute below lets areas the frame leaves clear stay see-through.
    m_background = QPixmap::fromImage(loadSkin(QStringLiteral("/skin/dlg.png")).toImage(),
                                      Qt::ThresholdDither | Qt::AvoidDither);
    setAttribute(Qt::WA_TranslucentBackground);
    m_title = new QuorLabel(this);
    m_title->setPalette(whiteTextPalette(m_title->palette()));
    m_title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setTitleSize(200, 30);
    // The focus shows on the dialog's slider and fields as it does in the window.
    showFocusFrames(this);
}

void QuorParamDialog::setTitleSize(int designWidth, int designHeight)
{
    m_title->setFixedSize(scaledPixels(designWidth, m_scale), scaledPixels(designHeight, m_scale));
}

QuorParamDialog::~QuorParamDialog() = default;

void QuorParamDialog::accept()
{
    // Calls to accept close the dialog only once canAccept holds, so Return or OK do nothing while
    // the input is incomplete.
    if (canAccept())
        QDialog::accept();
}

void QuorParamDialog::buildButtons(const QString &okText, const QString &cancelText)
{
    const QString style = dialogButtonStyleSheet(themeColor());
    const QFont font = dialogButtonFont(m_scale);
    m_ok = makeDialogButton(this, true, okText, style, font, m_scale);
    m_cancel = makeDialogButton(this, false, cancelText, style, font, m_scale);
}

void QuorParamDialog::setButtonFont(const QFont &font)
{
    m_ok->setFont(font);
    m_cancel->setFont(font);
}

QFont QuorParamDialog::scaledLanguageFont() const
{
    return languageFontOfSize(configuredFontSize(), m_scale);
}

QuorPushButton *QuorParamDialog::makeKeyField(int designWidth, int designHeight)
{
    const QString picture = skinPath(QStringLiteral("/skin/tabbutton-1.png"));
    auto *field = new QuorPushButton({picture, picture, picture}, this);
    field->setFixedSize(scaledPixels(designWidth, m_scale), scaledPixels(designHeight, m_scale));
    // Not auto-default, so Return reaching the dialog does not press the key field.
    field->setAutoDefault(false);
    return field;
}

QHBoxLayout *QuorParamDialog::titleRow(int designSpacing)
{
    auto *row = new QHBoxLayout;
    row->addSpacing(scaledPixels(designSpacing, m_scale));
    row->addWidget(m_title);
    row->addStretch();
    return row;
}

QHBoxLayout *QuorParamDialog::buttonRow()
{
    return makeDialogButtonRow(m_ok, m_cancel);
}

void QuorParamDialog::setKeyFieldLayout(QWidget *field)
{
    auto *fieldRow = new QHBoxLayout;
    fieldRow->addStretch();
    fieldRow->addWidget(field);
    fieldRow->addStretch();
    auto *column = new QVBoxLayout;
    column->addLayout(titleRow(30));
    column->addStretch();
    column->addLayout(fieldRow);
    column->addStretch();
    column->addLayout(buttonRow());
    column->addSpacing(scaledPixels(20, m_scale));
    setDialogLayout(column);
}

void QuorParamDialog::setDialogLayout(QLayout *layout)
{
    // QWidget::setLayout ignores a new layout while one is set, so the old one is deleted first;
    // its widgets stay with the dialog, which lets retranslate rebuild the layout.
    delete this->layout();
    setLayout(layout);
}

void QuorParamDialog::setNumberField(QLineEdit *field, int bottom, int top)
{
    setBoundedField(field, bottom, top);
    passConfirmKeyWhileUnfinished(field);
    connect(field, &QLineEdit::textChanged, this, &QuorParamDialog::updateOkButton);
}

void QuorParamDialog::updateOkButton()
{
    // Callers can run before buildButtons, when m_ok is still null.
    if (m_ok)
        m_ok->setEnabled(canAccept());
}

void QuorParamDialog::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // While keys are being recorded, Escape is swallowed so it cannot reject the dialog, and other
    // keys skip the confirm-key handling and go straight to QDialog.
    if (key == Qt::Key_Escape && keysCaptured()) {
        event->accept();
        return;
    }
    if (keysCaptured() || !acceptOnConfirmKey(this, event))
        QDialog::keyPressEvent(event);
}

void QuorParamDialog::paintEvent(QPaintEvent *event)
{
    paintDialogFrame(this, m_background);
    QDialog::paintEvent(event);
}

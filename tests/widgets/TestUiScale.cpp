/*
 * Exercises the scaling helpers, skin paths and language font against the skin folder that
 * SkinFixture provides. The UI scale and language index are program-wide, so cleanup restores 1.0
 * and index 0 after every test. FontWarningCounter installs its own message handler to show that
 * no font is handed a non-positive pixel size.
 */
#include "tests/common/TestMain.h"
#include "tests/widgets/SkinFixture.h"
#include "widgets/SkinFont.h"
#include "widgets/SkinPaths.h"
#include "widgets/UiScale.h"

#include <QTest>

namespace {
// Counts Qt's warnings about font sizes while it lives.
class FontWarningCounter
{
public:
    FontWarningCounter() { s_count = 0; m_previous = qInstallMessageHandler(&handler); }
    ~FontWarningCounter() { qInstallMessageHandler(m_previous); }
    int count() const { return s_count; }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (message.contains(QLatin1String("QFont::setPixelSize")))
            ++s_count;
    }
    // A message handler is a plain function pointer with no context, so the tally lives in a
    // static that the constructor zeroes; the destructor reinstalls the previous handler.
    static int s_count;
    QtMessageHandler m_previous;
};
int FontWarningCounter::s_count = 0;
}

class TestUiScale : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        setUiScale(1.0);
        setCurrentLanguageIndex(0);
    }

    void scaledGeometryTruncatesEachValue()
    {
        QWidget widget;
        QCOMPARE(uiScale(), 1.0);
        setScaledGeometry(&widget, 1.25, 69, 90, 154, 29);
        // Each value is scaled then truncated: 69*1.25=86.25 gives 86, 90*1.25=112.5 gives 112,
        // 154*1.25=192.5 gives 192, 29*1.25=36.25 gives 36; the call also records 1.25 as the UI
        // scale.
        QCOMPARE(widget.geometry(), QRect(86, 112, 192, 36));
        QCOMPARE(uiScale(), 1.25);
        setScaledGeometry(&widget, 1.75, 0, 0, 0, 0);
        QCOMPARE(widget.geometry(), QRect(0, 0, 0, 0));
        QCOMPARE(uiScale(), 1.75);
    }

    void rescaleScalesWhatIsThere()
    {
        QWidget widget;
        widget.setGeometry(10, 20, 30, 40);
        // rescaleGeometry multiplies whatever geometry is already set, so two calls at 2.0 take 10
        // to 20 to 40, and it leaves the UI scale at 1.0.
        rescaleGeometry(&widget, 2.0);
        rescaleGeometry(&widget, 2.0);
        QCOMPARE(widget.geometry(), QRect(40, 80, 120, 160));
        QCOMPARE(uiScale(), 1.0);
        // 7*1.75=12.25 truncates to 12, and -7*1.5=-10.5 truncates toward zero to -10.
        QCOMPARE(scaledPixels(7, 1.75), 12);
        QCOMPARE(scaledPixels(-7, 1.5), -10);
    }

    void skinPathsLieInTheApplicationFolder()
    {
        SkinFixture skin;
        QCOMPARE(skinPath("/skin/dlg.png"), skin.folder().path() + "/skin/dlg.png");
        QVERIFY(loadSkin("/skin/absent.png").isNull());
        skin.writeSkin("dlg.png", Qt::red);
        QCOMPARE(loadSkin("/skin/dlg.png").size(), QSize(40, 20));
    }

    void languageFontFollowsConfigAndScale()
    {
        SkinFixture skin(12);
        setUiScale(1.75);
        QCOMPARE(configuredFontSize(), 12);
        // The configured 12 times the UI scale 1.75 gives 21 pixels.
        QCOMPARE(languageFont().pixelSize(), 21);
        QCOMPARE(languageFont().family(), QStringLiteral("DejaVu Sans"));
        // A dialog's own scale stands in for the UI scale factor.
        QCOMPARE(languageFontOfSize(12, 1.5).pixelSize(), 18);
        // Read afresh: another language index picks other keys.
        skin.folder().writeFile("Configs/Config.ini",
                                "[FONT_LIST]\nFONT_0=DejaVu Sans\nFONT_SIZE_0=12\nFONT_1=DejaVu Serif\nFONT_SIZE_1=16\n");
        setCurrentLanguageIndex(1);
        // FONT_SIZE_1=16 times 1.75 gives 28.
        QCOMPARE(languageFont().pixelSize(), 28);
        QCOMPARE(languageFont().family(), QStringLiteral("DejaVu Serif"));
    }

    void missingOrNegativeSizeKeepsTheDefault()
    {
        SkinFixture skin;
        skin.folder().writeFile("Configs/Config.ini", "[FONT_LIST]\nFONT_0=DejaVu Sans\n");
        FontWarningCounter warnings;
        const QFont missing = languageFont();
        QCOMPARE(missing.pixelSize(), QFont().pixelSize());
        const QFont shrunk = languageFontOfSize(-3);
        QCOMPARE(shrunk.pixelSize(), QFont().pixelSize());
        // A zero count shows that neither call passed a non-positive size to setPixelSize.
        QCOMPARE(warnings.count(), 0);

        // A size too large to scale is bounded where it is read; a product out of range
        // saturates instead of wrapping round.
        skin.folder().writeFile("Configs/Config.ini", "[FONT_LIST]\nFONT_0=DejaVu Sans\nFONT_SIZE_0=2147483647\n");
        setUiScale(2.0);
        // INT_MAX is cut to LargestScalableValue when read, so doubling it still fits in an int.
        QCOMPARE(configuredFontSize(), LargestScalableValue);
        QCOMPARE(languageFont().pixelSize(), 2 * LargestScalableValue);
        QCOMPARE(scaledPixels(INT_MAX, 1.5), INT_MAX);
        QCOMPARE(scaledPixels(INT_MIN, 1.5), INT_MIN);
    }
};

MOUSECFG_TEST(TestUiScale)
#include "TestUiScale.moc"

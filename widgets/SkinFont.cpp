/*
 * Builds the language font from the Config.ini family and size keys chosen by a program-wide
 * language index. The configured size is multiplied by the UI scale factor or by a given scale.
 */
#include "widgets/SkinFont.h"

#include "storage/ConfigIni.h"
#include "widgets/UiScale.h"

namespace {
int g_languageIndex = 0;
}

void setCurrentLanguageIndex(int index)
{
    g_languageIndex = index;
}

int currentLanguageIndex()
{
    return g_languageIndex;
}

int configuredFontSize()
{
    return qMin(readFontSize(g_languageIndex), LargestScalableValue);
}

QFont languageFontOfSize(int designSize)
{
    return languageFontOfSize(designSize, uiScale());
}

QFont languageFontOfSize(int designSize, double scale)
{
    QFont font(readFontFamily(g_languageIndex));
    const int pixels = scaledPixels(designSize, scale);
    // A product of 0 or less is skipped, which keeps the default size and avoids Qt's setPixelSize
    // warning.
    if (pixels > 0)
        font.setPixelSize(pixels);
    return font;
}

QFont languageFont()
{
    return languageFontOfSize(configuredFontSize());
}

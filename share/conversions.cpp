#include "share/alldata.h"

#include "share/debugline.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

float AllData::posToGain(int p)
{
    return float(p - 90) / 5.0f;
}

int AllData::gainToPos(float g)
{
    // A gain on the 0.2 dB grid lands on its own position even when its
    // decimal text is held a little below the grid value in binary; the
    // tolerance covers that rounding of a float and nothing more.
    const double position = 90.0 + 5.0 * double(g);
    const double nearest = std::round(position);
    const double tolerance = 10.0 * FLT_EPSILON * std::max(1.0, std::fabs(double(g)));
    if (std::fabs(position - nearest) <= tolerance)
        return int(nearest);
    return int(std::trunc(position));
}

float AllData::posToQ(float q)
{
    if (q <= 4)
        return 0.4f;
    if (q >= 200)
        return 20.0f;
    return q / 10.0f;
}

float AllData::limitQ(float q)
{
    DEBUG_LINE << "onLineFinished_Q" << q;
    float result = q;
    if (double(q) <= 0.4)
        result = 0.4f;
    else if (q >= 20)
        result = 20.0f;
    DEBUG_LINE << "onLineFinished_Q" << result;
    return result;
}

float AllData::limitGain(float g)
{
    if (g <= -18)
        return -18.0f;
    if (g >= 18)
        return 18.0f;
    return g;
}

int AllData::limitFreq(int f)
{
    if (f > 20000)
        f = 20000;
    if (f < 20)
        f = 20;
    return f;
}

QString AllData::filterNumber(const QString &text)
{
    QString result;
    for (QChar c : text) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('.'))
            result.append(c);
    }
    DEBUG_LINE << "onLineFinished_Q" << result;
    return result;
}

#include "VMNumericStepper.h"

void VMNumericStepper::setValue(int value, int minmum, int maxmum)
{
    m_minmum = minmum;
    m_maxmum = maxmum;
    m_value = limited(value);
    emit valueChanged();
}

void VMNumericStepper::press(Arrow arrow)
{
    if (m_held)
        return;
    m_held = arrow;
    step(arrow);
    // The first pause is longer, so that an unhurried tap is still one step.
    repeatTimer.start(5 * repeatDelay, [this, arrow] {
        repeatTimer.startRepeating(repeatDelay, [this, arrow] { step(arrow); });
        step(arrow);
    });
}

void VMNumericStepper::release(Arrow arrow)
{
    if (m_held != arrow)
        return;
    m_held.reset();
    repeatTimer.stop();
}

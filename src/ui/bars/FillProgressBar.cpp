/*
 * Turns a bar's value into the fill of an image, holding it at visualMax while the bar heads for a
 * value that is nearly full.
 */
#include "ui/bars/FillProgressBar.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::UI {

NYRA_COMPONENT(FillProgressBar)

void FillProgressBar::Describe(Fields& fields) {
    fields.Required("fillImage", fillImage);
    fields.Optional("visualMax", visualMax);
}

void FillProgressBar::Show(float value, float finalValue) {
    const float fraction = Fraction(value);
    // With a visualMax of 0.95 and a range of 0 to 100, passing 97 shows 0.95 on the way to 98,
    // but 0.97 on the way to 100.
    const bool endsNearlyFull = Fraction(finalValue) > visualMax && finalValue < Max();
    if (Approximately(fraction, 1)) {
        fillImage->SetFillAmount(1);
    } else {
        fillImage->SetFillAmount(endsNearlyFull ? std::min(fraction, visualMax) : fraction);
    }
}

} // namespace Com::Pelvanto::Nyra::UI

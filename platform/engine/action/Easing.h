// Curves that bend an action's time: they take the fraction of the time that has passed to the fraction of the way.
#pragma once

#include <functional>

namespace lantern {

using Easing = std::function<double(double)>;

namespace ease {

double exponentialIn(double t);
double exponentialOut(double t);
double exponentialInOut(double t);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double backIn(double t);
double backOut(double t);
double backInOut(double t);
double bounceOut(double t);
Easing elasticOut(double period);

} // namespace ease
} // namespace lantern

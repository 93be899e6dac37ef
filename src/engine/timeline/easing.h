#pragma once

namespace brindlecart {

enum class easing { linear, in, out, smooth, wind_up, back, bounce, elastic };

/// How far a change has come when `progress`, from 0 to 1, of its time has passed.
double eased(easing curve, double progress);

} // namespace brindlecart

#pragma once

namespace zentrail {

/// Registers the templates of the flying icons, of their container and of the amount that floats up beside them.
void RegisterFlyingCurrency();

}  // namespace zentrail

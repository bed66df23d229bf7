/*
 * Declares the builders that turn a bare root object into a pickup.
 */
#pragma once

namespace zentrail {

class Object;

void CoinPickup(Object& root);
void FuelPickup(Object& root);

}  // namespace zentrail

/*
 * Keeps one tap for the whole process in an atomic pointer, null at first.
 */
#include "tap.h"

#include <atomic>

namespace {

std::atomic<standin::Tap*> g_tap = nullptr;

}  // namespace

standin::Tap* standin::currentTap() { return g_tap; }

void setStandInTap(standin::Tap* tap) { g_tap = tap; }

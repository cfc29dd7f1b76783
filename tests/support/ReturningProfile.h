#pragma once
// A profile that has played before, written to the data folder before the game starts, so start-up goes
// straight to the main menu instead of the first launch.

namespace testsupport {

void SeedReturningProfile(bool tutorialDone);

}  // namespace testsupport

#pragma once
// The fighter floor as a test fixture: a fresh application per test with the floor on it.

#include "support/EngineFixture.h"
#include "support/FighterFloor.h"

namespace testsupport {

class TestFloor : public EngineFixture, public FighterFloor {
protected:
    TestFloor() : FighterFloor(*app) {}
    using EngineFixture::Tick;
};

}  // namespace testsupport

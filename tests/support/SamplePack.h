#pragma once

#include <string>

#include <gtest/gtest.h>

// The sample pack as the asset root, with the renderer ready for its
// pictures and its animations loaded. Leave brings back the root that Enter
// found and drops the textures and animations the test loaded.
class SamplePack {
public:
    void Enter();
    void Leave();

private:
    std::string previous_root;
};

// A test that runs inside the sample pack.
class SamplePackTest : public ::testing::Test {
protected:
    void SetUp() override { pack.Enter(); }
    void TearDown() override { pack.Leave(); }

    SamplePack pack;
};

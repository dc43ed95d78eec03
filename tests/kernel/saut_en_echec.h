#pragma once
// A test that skips fails: a LaTeX check that cannot run (a missing tool) must never be
// counted as passed.
#include <gtest/gtest.h>

class SautEnEchec : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &test) override
    {
        if (test.result()->Skipped())
            ADD_FAILURE() << "skipped, which counts as a failure here";
    }
};

// Call after InitGoogleTest: end events reach it before the printer, which then reports
// the test as failed.
inline void SautsEnEchec() { ::testing::UnitTest::GetInstance()->listeners().Append(new SautEnEchec); }

#pragma once
// A fresh kernel per test (as the kernel tests have it) and a readable compile check.
#include "latex_harness.h"
#include "noyau_fixture.h"

#include <gtest/gtest.h>

class LatexTest : public NoyauTest {};

// EXPECT_TRUE(Compile(CompileDiagramme(DialecteLatex::Tikz))) prints the LaTeX error.
inline ::testing::AssertionResult Compile(const ResultatLatex &r)
{
    if (r.ok)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "LaTeX failed:\n" << r.journal.toStdString();
}

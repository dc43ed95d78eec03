#include "locale_essai.h"
#include "saut_en_echec.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// A failed locale setup exits with 1 before Google Test is initialised or any test runs.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!LocaleEssaiEnPlace())
        return 1;
    ::testing::InitGoogleTest(&argc, argv);
    SautsEnEchec();
    return RUN_ALL_TESTS();
}

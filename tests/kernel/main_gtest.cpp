/*
 * Runs the kernel tests only when the requested test locale is really in effect.
 */
#include "locale_essai.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!LocaleEssaiEnPlace())
        return 1;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

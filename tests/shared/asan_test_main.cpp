// The main of a test program built with AddressSanitizer: GoogleTest inside a plain Qt core
// application (the program links Qt and QCoro only, not the application's libraries).

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <QApplication>

#include <gtest/gtest.h>

// One QApplication for every test in the binary, offscreen so that widget tests run
// without a display (test discovery starts the binary without ctest's environment).
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", QByteArray("/tmp/vouchly-tests-runtime-") + QByteArray::number(getuid()));
    }
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

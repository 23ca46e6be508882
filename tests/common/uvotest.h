#pragma once
// Test entry point shared by every test program: settings and standard
// folders go to Qt's test locations, never to the user's own files.
#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#define UVO_TEST_MAIN(TestClass)                                   \
    int main(int argc, char **argv)                                \
    {                                                              \
        QStandardPaths::setTestModeEnabled(true);                  \
        QApplication app(argc, argv);                              \
        app.setOrganizationName(QStringLiteral("Rederu"));         \
        /* one settings file per test program: programs run at once */ \
        app.setApplicationName(QStringLiteral("Uvo Graph 5 Test ") + QLatin1String(#TestClass)); \
        TestClass tc;                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                 \
        return QTest::qExec(&tc, argc, argv);                      \
    }

// Where the NumberPad opens: beside the frame, never over its menu bar, wholly on the
// frame's screen.
#include "shell/besideframe.h"

#include <QTest>

class BesideFrameTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the frame, the top of its workspace below the menu bar, the frame's screen
    // and the expected top-left of a 160×250 pad. The workspace top only comes in where the pad
    // must sit inside the frame: beside the frame the pad stays level with the frame's top, as in
    // the first row, where 50 is above 90.
    void places_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<int>("workspaceTop");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("place");
        const QRect screen(0, 0, 1920, 1080);
        QTest::newRow("room on the right: just right of the frame, level with its top")
            << QRect(100, 50, 800, 600) << 90 << screen << QPoint(900, 50);
        // The frame's right edge is at 1800, and 1800 + 160 = 1960 would pass 1920, so the pad
        // goes to 1000 − 160 = 840.
        QTest::newRow("no room on the right: just left of the frame")
            << QRect(1000, 50, 800, 600) << 90 << screen << QPoint(840, 50);
        QTest::newRow("frame partly past the screen's right edge: left of it")
            << QRect(1500, 100, 800, 600) << 140 << screen << QPoint(1340, 100);
        // Neither side has room, so the pad sits inside the frame at 1920 − 160 = 1760, with its
        // top at the workspace top.
        QTest::newRow("maximised frame: its top-right corner, below the menu bar")
            << QRect(0, 0, 1920, 1080) << 52 << screen << QPoint(1760, 52);
        QTest::newRow("frame wider than the screen: top-right of the screen, below the menu bar")
            << QRect(-100, 0, 2200, 1080) << 40 << screen << QPoint(1760, 40);
        // Level with the frame's top, the pad would end at 900 + 250 = 1150, past 1080, so it is
        // raised to 1080 − 250 = 830.
        QTest::newRow("frame low on the screen: pulled up onto it")
            << QRect(100, 900, 800, 600) << 940 << screen << QPoint(900, 830);
        QTest::newRow("frame on a second screen: on that screen")
            << QRect(2000, 100, 1000, 700) << 140 << QRect(1920, 0, 1280, 1024) << QPoint(3000, 100);
        QTest::newRow("maximised on a second screen: its top-right corner there")
            << QRect(1920, 0, 1280, 1024) << 45 << QRect(1920, 0, 1280, 1024) << QPoint(3040, 45);
    }

    void places()
    {
        QFETCH(QRect, frame);
        QFETCH(int, workspaceTop);
        QFETCH(QRect, screen);
        QFETCH(QPoint, place);
        const QSize pad(160, 250);
        QCOMPARE(besideFrame(frame, workspaceTop, pad, screen), place);
        // Besides the exact spot, the whole pad must lie on the given screen.
        QVERIFY(screen.contains(QRect(place, pad)));
    }
};

QTEST_APPLESS_MAIN(BesideFrameTest)
#include "tst_besideframe.moc"

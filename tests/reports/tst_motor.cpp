#include <QtTest>
class TstMotor : public QObject { Q_OBJECT };
QTEST_MAIN(TstMotor)
#include "tst_motor.moc"

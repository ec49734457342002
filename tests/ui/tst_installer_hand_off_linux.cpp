/*
 * Feeds a verified flag and a signature report to OsslsigncodeHandOff::reportProblem and checks
 * whether it finds a problem for the expected publisher name. signatureReport builds one
 * signature's section with a given signer subject and a chain verified by a test CA; tail adds the
 * success lines.
 */
#include "platform/installer_hand_off_linux.h"

#include <QTest>

namespace {

// The parts of an osslsigncode 2.9 verify report the check reads.
QString signatureReport(const QString& subject)
{
    return QStringLiteral("Signature Index: 0  (Primary Signature)\n\n"
                          "Signer's certificate:\n\t------------------\n\tSigner #0:\n"
                          "\t\tSubject: %1\n\t\tIssuer : /CN=Quelm Test CA\n\n"
                          "Signing certificate chain verified using:\n\t------------------\n"
                          "\tSigner #1:\n\t\tSubject: /CN=Quelm Test CA\n"
                          "\t\tIssuer : /CN=Quelm Test CA\n\n")
        .arg(subject);
}

const QString tail = QStringLiteral("Signature verification: ok\n\nNumber of verified signatures: 1\nSucceeded\n");

} // namespace

class TestInstallerHandOffLinux : public QObject {
    Q_OBJECT

private slots:
    void judgesTheReport_data()
    {
        QTest::addColumn<bool>("verified");
        QTest::addColumn<QString>("report");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("our publisher") << true << signatureReport("/CN=Quelm") + tail << true;
        QTest::newRow("full subject, common name last")
            << true << signatureReport("/C=CN/O=Quelm Ltd/CN=Quelm") + tail << true;
        QTest::newRow("another publisher") << true << signatureReport("/CN=Someone Else") + tail << false;
        // The whole common name must match; a subject that only starts with the publisher name is
        // refused.
        QTest::newRow("publisher as a prefix only") << true << signatureReport("/CN=Quelm Tools") + tail << false;
        // The CA's subject contains the publisher name but it only signs the chain, so it is not
        // accepted as signer.
        QTest::newRow("the CA is no signer") << true << signatureReport("/CN=Quelm Test CA") + tail << false;
        // Every signer must be the publisher; one other signature refuses the report.
        QTest::newRow("a second signature by someone else")
            << true << signatureReport("/CN=Quelm") + signatureReport("/CN=Someone Else") + tail << false;
        // Not verified, and the report lacks the success tail.
        QTest::newRow("did not verify") << false << signatureReport("/CN=Quelm") << false;
        QTest::newRow("no signer in the report") << true << tail << false;
    }
    void judgesTheReport()
    {
        QFETCH(bool, verified);
        QFETCH(QString, report);
        QFETCH(bool, accepted);
        const auto problem = OsslsigncodeHandOff::reportProblem(verified, report, QStringLiteral("Quelm"));
        // Accepted means no problem is returned; a failure prints the problem, or 'accepted' when
        // none was found.
        QVERIFY2(problem.has_value() != accepted, qPrintable(problem.value_or(QStringLiteral("accepted"))));
    }
};

QTEST_APPLESS_MAIN(TestInstallerHandOffLinux)
#include "tst_installer_hand_off_linux.moc"

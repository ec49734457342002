/*
 * Checks a downloaded installer on Windows and then launches it. verifySignature moves the work to
 * a pool thread through QtConcurrent. There the installer must first pass WinVerifyTrust, with
 * revocation checked along the whole chain. Then the subject name of its embedded signer
 * certificate must equal that of the running executable. startDetached launches the file with
 * CreateProcessW in a new process group with no console and returns at once. Every failure comes
 * back as a message string; std::nullopt means success.
 */
#include "platform/installer_hand_off_win.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QDir>
#include <QtConcurrent>

#include <windows.h>

#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>

#include <string>
#include <vector>

namespace {

// The Win32 calls below take wide strings with backslash separators, so every path passes through
// here first.
std::wstring nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

QString windowsError(const char* what, unsigned long code)
{
    // The code is printed as eight zero-padded hex digits: code 5 gives "CreateProcess failed:
    // 0x00000005".
    return QStringLiteral("%1 failed: 0x%2").arg(QLatin1String(what)).arg(code, 8, 16, QLatin1Char('0'));
}

std::optional<QString> trustError(const std::wstring& path)
{
    WINTRUST_FILE_INFO file{};
    file.cbStruct = sizeof(file);
    file.pcwszFilePath = path.c_str();
    WINTRUST_DATA data{};
    data.cbStruct = sizeof(data);
    data.dwUIChoice = WTD_UI_NONE;
    data.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &file;
    data.dwStateAction = WTD_STATEACTION_VERIFY;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    // WTD_UI_NONE keeps the check from showing any dialog, so it can run on a worker thread with
    // no window; a nonzero status is the reason the file is not trusted.
    const LONG status = WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    // The second call with WTD_STATEACTION_CLOSE releases the state the verify call kept, and it
    // runs whatever the verify result was, so a failed check frees it too.
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    if (status != ERROR_SUCCESS)
        return windowsError("WinVerifyTrust", static_cast<unsigned long>(status));
    return std::nullopt;
}

// The full subject name of the certificate that signed the file; empty when it has none.
QString signerSubject(const std::wstring& path)
{
    HCERTSTORE store = nullptr;
    HCRYPTMSG message = nullptr;
    DWORD encoding = 0;
    DWORD contentType = 0;
    DWORD formatType = 0;
    // Only a binary PKCS#7 signature embedded in the file is accepted; an unsigned file makes the
    // query fail and the subject empty. The early return also skips the closes below, since store
    // and message are not set on failure.
    if (!CryptQueryObject(CERT_QUERY_OBJECT_FILE, path.c_str(),
                          CERT_QUERY_CONTENT_FLAG_PKCS7_SIGNED_EMBED, CERT_QUERY_FORMAT_FLAG_BINARY,
                          0, &encoding, &contentType, &formatType, &store, &message, nullptr))
        return {};
    QString subject;
    DWORD size = 0;
    // A call with a null buffer only reports the size of signer 0, the first signer, which is the
    // only one compared.
    if (CryptMsgGetParam(message, CMSG_SIGNER_INFO_PARAM, 0, nullptr, &size)) {
        std::vector<BYTE> buffer(size);
        if (CryptMsgGetParam(message, CMSG_SIGNER_INFO_PARAM, 0, buffer.data(), &size)) {
            const auto* signer = reinterpret_cast<const CMSG_SIGNER_INFO*>(buffer.data());
            CERT_INFO wanted{};
            wanted.Issuer = signer->Issuer;
            wanted.SerialNumber = signer->SerialNumber;
            // The signer is matched to its certificate in the message's own store by issuer and
            // serial number.
            if (PCCERT_CONTEXT certificate = CertFindCertificateInStore(
                    store, X509_ASN_ENCODING | PKCS_7_ASN_ENCODING, 0, CERT_FIND_SUBJECT_CERT,
                    &wanted, nullptr)) {
                // With a null buffer the call returns the needed length, counting the terminating
                // null.
                const DWORD length = CertNameToStrW(X509_ASN_ENCODING, &certificate->pCertInfo->Subject,
                                                    CERT_X500_NAME_STR, nullptr, 0);
                std::vector<wchar_t> name(length);
                CertNameToStrW(X509_ASN_ENCODING, &certificate->pCertInfo->Subject,
                               CERT_X500_NAME_STR, name.data(), length);
                // The terminating null is left out of the count; a length of zero gives an empty
                // string.
                subject = QString::fromWCharArray(name.data(), length > 0 ? int(length) - 1 : 0);
                CertFreeCertificateContext(certificate);
            }
        }
    }
    CryptMsgClose(message);
    CertCloseStore(store, 0);
    return subject;
}

// Runs off the UI thread: the trust check may look up revocation lists on the network.
std::optional<QString> verifyAgainstOwnSigner(const QString& filePath, const QString& ownPath)
{
    // Trust is checked first, so an untrusted file is reported by its WinVerifyTrust code before
    // any names are compared.
    const std::wstring installer = nativePath(filePath);
    if (auto error = trustError(installer))
        return error;
    const QString ownSigner = signerSubject(nativePath(ownPath));
    // Without this check an unsigned program would accept an unsigned installer, because both
    // empty subjects would compare equal.
    if (ownSigner.isEmpty())
        return QStringLiteral("the running program carries no signature to compare with");
    const QString installerSigner = signerSubject(installer);
    // The full X.500 subject strings must match exactly; any difference in a name component
    // rejects the installer.
    if (installerSigner != ownSigner)
        return QStringLiteral("signed by \"%1\", not \"%2\"").arg(installerSigner, ownSigner);
    return std::nullopt;
}

} // namespace

std::unique_ptr<InstallerHandOff> createInstallerHandOff()
{
    return std::make_unique<WindowsInstallerHandOff>();
}

QCoro::Task<std::optional<QString>> WindowsInstallerHandOff::verifySignature(QString filePath)
{
    // The own path is read on the calling thread, and both paths are passed by value into the pool
    // task.
    const QString ownPath = QCoreApplication::applicationFilePath();
    // The coroutine suspends until the pool thread's result arrives, so the caller's event loop
    // keeps running during a network revocation lookup.
    std::optional<QString> problem =
        co_await QtConcurrent::run(verifyAgainstOwnSigner, filePath, ownPath);
    co_return problem;
}

std::optional<QString> WindowsInstallerHandOff::startDetached(const QString& filePath)
{
    const std::wstring application = nativePath(filePath);
    // The path is also quoted as the first token of the command line, so a path with spaces stays
    // a single argument for the started program.
    std::wstring commandLine = L"\"" + application + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // DETACHED_PROCESS gives the installer no console from this process, and inheritance FALSE
    // passes it none of this process's handles.
    if (!CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &startup,
                        &process))
        return windowsError("CreateProcess", GetLastError());
    // Both handles are closed at once: the installer runs on without this process holding it or
    // waiting for it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return std::nullopt;
}

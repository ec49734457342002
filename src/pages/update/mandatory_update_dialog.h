#pragma once

#include "widgets/prompt_dialog.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class InstallerDownloader;
class InstallerHandOff;
class QuelmButton;

// A newer release is out and must be installed: the dialog offers only "Update now", which
// downloads, verifies and starts the installer and then ends the program, and "Quit". Nothing
// else closes it: not a click beside it, not Escape, not a hotkey press, which only closes
// the pages and prompts above the home screen.
class MandatoryUpdateDialog : public PromptDialog {
    Q_OBJECT

public:
    struct Release {
        QString version;
        QString notes;
        QString url;
    };

    MandatoryUpdateDialog(Release release, std::shared_ptr<InstallerDownloader> downloader,
                          std::shared_ptr<InstallerHandOff> handOff,
                          std::function<void(int exitCode)> exitProgram, QWidget* parent = nullptr);

    bool downloading() const { return _downloading; }
    // "Update now", or the progress while downloading.
    QString updateButtonText() const;
    QuelmButton& quitButton() const { return *_quit; }
    QuelmButton& updateButton() const { return *_update; }

private:
    QCoro::Task<> _updateNow();
    void _showProgress(qint64 received, std::optional<qint64> total);
    void _refreshButtons();

    QString _url;
    std::shared_ptr<InstallerDownloader> _downloader;
    std::shared_ptr<InstallerHandOff> _handOff;
    std::function<void(int)> _exitProgram;
    bool _downloading = false;
    QString _buttonLabel;
    QuelmButton* _quit;
    QuelmButton* _update;
};

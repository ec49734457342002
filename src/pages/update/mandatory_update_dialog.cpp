/*
 * Builds the forced-update prompt and runs its download. The constructor stacks a version tag, a
 * scrollable notes box, a tinted warning and a Quit/Update row. Quit ends the program at once,
 * while Update starts _updateNow without awaiting it. _updateNow marks the dialog busy and feeds
 * download progress through _showProgress into _buttonLabel. _refreshButtons then turns that label
 * and _downloading into the button text and enabled states. Success ends the program; failure
 * restores the buttons and shows a snack bar.
 */
#include "pages/update/mandatory_update_dialog.h"

#include "core/async.h"
#include "core/log.h"
#include "l10n/app_localizations.h"
#include "pages/update/installer_update.h"
#include "theme/quelm_focus_ring.h"
#include "theme/quelm_icon_badge.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_primary_button.h"
#include "theme/quelm_secondary_button.h"
#include "theme/quelm_snack_bar.h"
#include "theme/quelm_tag.h"
#include "theme/quelm_text_styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr double scrimOpacity = 0.6;
constexpr int notesMaxHeight = 180;
constexpr qreal boxRadius = 12;
constexpr int boxPadding = 12;
// The warning box is filled with the error colour at 8 % opacity, a faint tint behind the
// error-coloured text.
constexpr double warningFillOpacity = 0.08;

// A rounded box in one fill colour around its content.
class FilledBox : public QWidget {
public:
    FilledBox(QWidget* content, const QColor& fill)
        : _fill(fill)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(boxPadding, boxPadding, boxPadding, boxPadding);
        layout->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(_fill);
        painter.drawRoundedRect(QRectF(rect()), boxRadius, boxRadius);
    }

private:
    QColor _fill;
};

// The notes scroll once they are taller than the box may grow.
QWidget* notesBox(const QString& notes, const QString& name)
{
    QLabel* text = quelmLabel(notes, QuelmTextStyle::bodyMedium);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* scroll = new QScrollArea;
    scroll->setWidget(text);
    // A resizable widget follows the viewport's width, and with the horizontal bar off only
    // vertical scrolling remains.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both the viewport and the label stay unfilled, so the FilledBox colour shows through.
    scroll->viewport()->setAutoFillBackground(false);
    text->setAutoFillBackground(false);
    // The keyboard scrolls long notes once Tab is on them.
    scroll->setFocusPolicy(Qt::TabFocus);
    scroll->setAccessibleName(name);
    QuelmFocusRing::attach(scroll, boxRadius);
    auto* box = new FilledBox(scroll, quelmColor(QuelmPalette::inputFill));
    box->setObjectName(QStringLiteral("updateNotes"));
    // Caps the box at 180 pixels; taller notes scroll inside it instead of stretching the dialog.
    box->setMaximumHeight(notesMaxHeight);
    return box;
}

QWidget* warningBox(const QString& warning)
{
    QLabel* text = quelmLabel(warning, QuelmTextStyle::bodyMedium);
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, quelmColor(QuelmPalette::errorText));
    text->setPalette(palette);
    return new FilledBox(text, quelmColor(QuelmPalette::error, warningFillOpacity));
}

} // namespace

MandatoryUpdateDialog::MandatoryUpdateDialog(Release release,
                                             std::shared_ptr<InstallerDownloader> downloader,
                                             std::shared_ptr<InstallerHandOff> handOff,
                                             std::function<void(int)> exitProgram, QWidget* parent)
    : PromptDialog(false, parent)
    , _url(std::move(release.url))
    , _downloader(std::move(downloader))
    , _handOff(std::move(handOff))
    , _exitProgram(std::move(exitProgram))
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    setScrimOpacity(scrimOpacity);
    setTitle(texts.updateAvailable());
    const QColor accent = quelmColor(QuelmPalette::primary);
    setTitleIcon(new QuelmIconBadge(quelmIcon(QuelmIconName::systemUpdate, accent), accent, 22, 8));

    auto* badgeRow = new QHBoxLayout;
    badgeRow->setContentsMargins(0, 0, 0, 0);
    badgeRow->addWidget(new QuelmTag(texts.latestVersion(release.version), accent));
    badgeRow->addStretch(1);
    auto* badge = new QWidget;
    badge->setLayout(badgeRow);
    addContent(badge);
    addContent(quelmLabel(texts.whatsNew(), QuelmTextStyle::titleMedium));
    addContent(notesBox(release.notes, AppLocalizations::of(*this).whatsNew()));
    addContent(warningBox(texts.updateRequiredWarning()));

    _quit = new QuelmSecondaryButton(texts.quit());
    _update = new QuelmPrimaryButton(texts.updateNow());
    // Both buttons expand and get equal stretch in the row, so they split its width evenly.
    for (QuelmButton* button : {_quit, _update}) {
        button->setExpand(true);
        button->setCursor(Qt::PointingHandCursor);
    }
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(12);
    buttons->addWidget(_quit, 1);
    buttons->addWidget(_update, 1);
    auto* buttonRow = new QWidget;
    buttonRow->setLayout(buttons);
    addContent(buttonRow);

    // Space updates at once, from the keyboard as well.
    _update->setFocus();
    // Quit calls the exit function directly with code 0, without touching the dialog's state.
    connect(_quit, &QAbstractButton::clicked, this, [this] { _exitProgram(0); });
    // The click does not guard against repeats; _updateNow's own check on _downloading does.
    connect(_update, &QAbstractButton::clicked, this, [this] {
        fireAndForget(_updateNow(), QStringLiteral("下载安装包失败: "));
    });
}

QString MandatoryUpdateDialog::updateButtonText() const
{
    return _update->text();
}

QCoro::Task<> MandatoryUpdateDialog::_updateNow()
{
    // A second start while a download runs returns at once; the disabled button normally prevents
    // this too.
    if (_downloading)
        co_return;
    // The dialog may be destroyed while the download is awaited. self turns null then, and both
    // the progress callback and the error path check it before touching members.
    QPointer self = this;
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // Copied so the program can still be ended after the await, even if the dialog is gone by
    // then.
    const std::function<void(int)> exitProgram = _exitProgram;
    _downloading = true;
    _buttonLabel = texts.downloadingUpdate();
    _refreshButtons();
    DownloadProgress progress = [self](qint64 received, std::optional<qint64> total) {
        if (self)
            self->_showProgress(received, total);
    };
    try {
        co_await downloadAndLaunchWindowsInstaller(_downloader, _handOff, _url, std::move(progress));
    } catch (const std::exception& error) {
        debugLog(QStringLiteral("下载安装包失败: ") + QString::fromUtf8(error.what()));
        // If the dialog is gone there is nothing to restore, so the error is only logged.
        if (!self)
            co_return;
        _downloading = false;
        // Clearing the label makes _refreshButtons show the update-now text again and re-enable
        // both buttons.
        _buttonLabel.clear();
        _refreshButtons();
        _update->setFocus();
        quelmSnackBar(this, texts.updateDownloadFailed(), true);
        co_return;
    }
    // The installer runs on its own now and needs this program gone.
    exitProgram(0);
}

void MandatoryUpdateDialog::_showProgress(qint64 received, std::optional<qint64> total)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // Shows a whole percent of the known total, rounded to the nearest: 1024 of 3072 bytes gives
    // 33.3, shown as 33%. Without a total the label falls back to the downloading text.
    _buttonLabel = total ? QString::number(std::llround(double(received) * 100 / double(*total))) + u'%'
                         : texts.downloadingUpdate();
    _refreshButtons();
}

void MandatoryUpdateDialog::_refreshButtons()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // An empty _buttonLabel means idle and shows the update-now text; any other label is progress.
    _update->setText(_buttonLabel.isEmpty() ? texts.updateNow() : _buttonLabel);
    // Both buttons stay disabled for the whole download, so the user can neither quit nor start it
    // again.
    _quit->setEnabled(!_downloading);
    _update->setEnabled(!_downloading);
}

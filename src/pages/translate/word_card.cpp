/*
 * Builds one result entry's card from a WordViewModel: a headline row, a divider, the translation
 * row and, when the example has text, an example box. The constructor creates the split and save
 * buttons before the headline is built, because buildHeadline only places the buttons that exist.
 * Every signal carries the card's own copy of the word. A tap on the card emits speakRequested
 * with the original.
 */
#include "pages/translate/word_card.h"

#include "pages/translate/split_button.h"
#include "l10n/app_localizations.h"
#include "theme/quelm_label.h"
#include "theme/quelm_theme.h"
#include "widgets/flow_layout.h"
#include "widgets/phonetic_text.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The speaker badge matches the icon buttons beside it.
constexpr int rowControlSide = QuelmIconButton::side;

// The soft box that holds the example sentence.
class ExampleBox : public QWidget {
public:
    // The caption sits above and the italic example below; the margins keep both inside the
    // rounded fill that paintEvent draws behind them.
    ExampleBox(const QString& label, const QString& example)
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(14, 10, 14, 12);
        column->setSpacing(QuelmSpacing::xxs);
        QLabel* caption = quelmLabel(label, QuelmTextStyle::bodySmall);
        caption->setFont(quelmFont(12, QFont::Bold));
        column->addWidget(caption);
        QLabel* text = quelmLabel(example, QuelmTextStyle::bodyMedium);
        QFont italic = quelmFont(14, QFont::Normal);
        italic.setItalic(true);
        text->setFont(italic);
        text->setObjectName(QStringLiteral("exampleText"));
        column->addWidget(text);
    }

protected:
    // Paints the whole widget as a rounded rectangle with 14-pixel corners and no outline, so the
    // layout's contents sit on a soft fill.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(quelmColor(QuelmPalette::inputFill));
        painter.drawRoundedRect(QRectF(rect()), 14, 14);
    }
};

// The card's headline and translation keep their font's own line spacing. A QuelmLabel, as
// every label the layouts ask often, works its height out once per width.
constexpr QuelmTextStyle originalStyle{19, QFont::Bold, 0, 0, QuelmPalette::heading};
constexpr QuelmTextStyle translationStyle{16, QFont::DemiBold, 0, 0, QuelmPalette::heading};

// Word wrap lets long originals and translations break over several lines instead of widening the
// card.
QLabel* wrappedLabel(const QString& text, const QuelmTextStyle& style)
{
    auto* label = new QuelmLabel(text, style);
    label->setWordWrap(true);
    return label;
}

} // namespace

WordCard::WordCard(const WordViewModel& word, bool isPhrase, const QString& phoneticScheme,
                   Actions actions, QWidget* parent)
    : QuelmCard(nullptr, parent)
    , _word(word)
{
    // Cards without actions get neither button, so both pointers stay null and buildHeadline adds
    // nothing to the right of the texts.
    if (actions == Actions::saveAndSplit) {
        // The caller's isPhrase decides whether a split button appears, not the word's own
        // isPhrase flag.
        if (isPhrase) {
            _splitButton = new SplitButton;
            connect(_splitButton, &QAbstractButton::clicked, this,
                    [this] { emit splitRequested(_word); });
        }
        _saveButton = new QuelmIconButton(
            quelmIcon(QuelmIconName::bookmark, quelmColor(QuelmPalette::primary)),
            AppLocalizations::of(*this).saveToVocabulary());
        _saveButton->setColor(quelmColor(QuelmPalette::primary));
        connect(_saveButton, &QAbstractButton::clicked, this,
                [this] { emit saveRequested(_word); });
    }

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(QuelmSpacing::sm);
    column->addWidget(buildHeadline(phoneticScheme));
    column->addWidget(quelmDivider());
    column->addWidget(buildTranslation());
    // An absent example and an empty one both leave the box out, because value_or turns absence
    // into an empty text.
    if (!_word.example.value_or(QString()).isEmpty())
        column->addWidget(buildExample());
    setChild(content);
    setPadding(QMargins(QuelmSpacing::md, 14, QuelmSpacing::sm, QuelmSpacing::md));
    setTappable(true);
    connect(this, &QuelmCard::tapped, this, [this] { emit speakRequested(_word.original); });
}

QWidget* WordCard::buildHeadline(const QString& phoneticScheme)
{
    auto* headline = new QWidget;
    auto* row = new QHBoxLayout(headline);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    // Pads the 18-pixel speaker icon out to the buttons' side. With a side of 36 that gives 9 on
    // each side; integer division drops an odd pixel.
    const int badgePadding = (rowControlSide - 18) / 2;
    row->addWidget(new QuelmIconBadge(quelmIcon(QuelmIconName::volume),
                                      quelmColor(QuelmPalette::primary), 18, badgePadding),
                   0, Qt::AlignTop);

    auto* texts = new QWidget;
    auto* flow = new FlowLayout(texts, 10, QuelmSpacing::xxs);
    QLabel* original = wrappedLabel(_word.original, originalStyle);
    original->setObjectName(QStringLiteral("originalText"));
    flow->addWidget(original);
    // Only a phonetic with text gets a PhoneticText. Otherwise _phonetic stays null and
    // setPhoneticScheme does nothing.
    if (!_word.phonetic.value_or(QString()).isEmpty()) {
        _phonetic = new PhoneticText(*_word.phonetic, phoneticScheme);
        flow->addWidget(_phonetic);
    }
    if (!_word.pos.isEmpty())
        flow->addWidget(new QuelmTag(_word.pos, quelmColor(QuelmPalette::warning)));
    // The first line sits level with the badge and the buttons.
    const int firstLine = QFontMetrics(original->font()).height();
    // The margin is half the gap between the control side and the headline's line height, for
    // example (36 − 24) / 2 = 6. A font taller than the control is clamped to 0 rather than a
    // negative margin.
    flow->setContentsMargins(0, std::max(0, (rowControlSide - firstLine) / 2), 0, 0);
    row->addWidget(texts, 1);

    // Split comes before save, so a phrase card ends with split and then save.
    if (_splitButton)
        row->addWidget(_splitButton, 0, Qt::AlignTop);
    if (_saveButton)
        row->addWidget(_saveButton, 0, Qt::AlignTop);
    return headline;
}

// Lets a scheme change restyle the phonetics in place without rebuilding the card.
void WordCard::setPhoneticScheme(const QString& scheme)
{
    if (_phonetic)
        _phonetic->setScheme(scheme);
}

QWidget* WordCard::buildTranslation() const
{
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(QuelmSpacing::sm);
    row->addWidget(new QuelmIconBadge(quelmIcon(QuelmIconName::translate),
                                      quelmColor(QuelmPalette::positive), 16, 6),
                   0, Qt::AlignTop);
    QLabel* translation = wrappedLabel(_word.translation, translationStyle);
    translation->setObjectName(QStringLiteral("translationText"));
    // 28 is the translate badge's 16-pixel icon plus 6 on each side, so a one-line translation is
    // never shorter than its badge.
    translation->setMinimumHeight(28);
    row->addWidget(translation, 1);
    return holder;
}

QWidget* WordCard::buildExample() const
{
    // This is only called when the example holds text, so the optional is known to be present
    // here.
    return new ExampleBox(AppLocalizations::of(*this).exampleLabel(), *_word.example);
}

/*
 * Builds a three-column window that lays out every themed widget kind with sample content, so
 * their look can be checked side by side. The constructor makes the app bar and a content widget,
 * fills its columns from the three builder methods, and hands the result to the frame as scroll
 * content. Each builder makes a holder with a margin-free vertical column and stacks cards,
 * section titles and rows made by the local helpers. Qt reparents each widget added to a layout to
 * that layout's widget, so the widgets here are created without parents. Snack-bar demos run
 * through lambdas bound to the window, and one line edit is named so start-up code can find and
 * focus it.
 */
#include "gallery_window.h"

#include "theme/quelm_shadow_layer.h"
#include "theme/quelm_theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Gives owner a vertical layout with no margins and 12 px spacing; each of the three column
// builders starts from it, so their columns line up edge to edge.
QVBoxLayout* column(QWidget* owner)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    return layout;
}

// Puts 16 px of extra space above a section title, on top of the layout's own spacing, so a new
// group stands apart from the one before; the 4 px left margin indents the heading slightly.
void addSection(QVBoxLayout* layout, const QString& title)
{
    layout->addSpacing(16);
    auto* heading = new QuelmSectionTitle(title);
    heading->setContentsMargins(4, 0, 0, 0);
    layout->addWidget(heading);
}

// Builds a guide card row: a primary-coloured icon badge pinned to the top, a title and
// description stacked in a column, and an optional trailing widget centred vertically. Passing
// null for trailing leaves just the badge and the text.
QuelmCard* guideCard(QuelmIconName icon, const QString& title, const QString& description,
                     QWidget* trailing)
{
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    row->addWidget(new QuelmIconBadge(quelmIcon(icon), quelmColor(QuelmPalette::primary), 22, 10),
                   0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(quelmLabel(title, QuelmTextStyle::titleMedium));
    texts->addWidget(quelmLabel(description, QuelmTextStyle::bodySmall));
    // Stretch 1 here, against 0 on the badge and the trailing widget, makes the text column take
    // all width changes while the icons keep their size.
    row->addLayout(texts, 1);
    if (trailing)
        row->addWidget(trailing, 0, Qt::AlignVCenter);
    auto* card = new QuelmCard(content);
    card->setPadding(QMargins(18, 16, 16, 16));
    return card;
}

// A 20 × 20 muted right-arrow pixmap in a plain label, used as the trailing widget of the tappable
// learn card.
QWidget* chevron()
{
    auto* label = new QLabel;
    label->setPixmap(quelmIcon(QuelmIconName::chevronRight, quelmColor(QuelmPalette::muted))
                         .pixmap(QSize(20, 20)));
    return label;
}

// The top status card: a warning-coloured hourglass badge over a centred status line and a
// shortcut hint. Its strings are fixed, so it always shows the same waiting state.
QuelmCard* statusPanel()
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(new QuelmIconBadge(quelmIcon(QuelmIconName::hourglass),
                                         quelmColor(QuelmPalette::warning), 36, 18),
                      0, Qt::AlignHCenter);
    auto* status = quelmLabel(QStringLiteral("等待指令"), QuelmTextStyle::titleMedium);
    status->setAlignment(Qt::AlignCenter);
    layout->addWidget(status);
    auto* hint = quelmLabel(QStringLiteral("按下 Ctrl + Alt + Shift + M 开始"),
                            QuelmTextStyle::bodySmall);
    hint->setAlignment(Qt::AlignCenter);
    layout->addWidget(hint);
    auto* card = new QuelmCard(content);
    card->setPadding(QMargins(20, 24, 20, 24));
    return card;
}

// Lines widgets up left to right with the given spacing. The trailing stretch keeps them at their
// natural width and pushes spare space to the right instead of spreading it between them. An empty
// list yields a holder with only the stretch.
QWidget* row(const QList<QWidget*>& widgets, int spacing = 10)
{
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch(1);
    return holder;
}

// A white box carrying one shadow set, to compare the three.
class ShadowSample : public QWidget {
public:
    // Attaches a QuelmShadowLayer for the given shadow set to this sample, passing the same radius
    // the paint uses. It then fixes the size at 96 × 72 so the three samples are compared at equal
    // size.
    ShadowSample(const QString& name, const QuelmShadowList& shadows)
        : _name(name)
    {
        new QuelmShadowLayer(this, shadows, radius);
        setFixedSize(96, 72);
        setFont(quelmFont(QuelmTextStyle::bodySmall));
    }

protected:
    // Paints the white rounded box over the whole widget rect, then writes the set's name centred
    // in the small body text colour. The antialiasing hint keeps the 16 px corners smooth.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
        painter.setPen(quelmTextColor(QuelmTextStyle::bodySmall));
        painter.drawText(rect(), Qt::AlignCenter, _name);
    }

private:
    // The shadow layer and the painted box both receive this one value, so their corner radii
    // cannot drift apart.
    static constexpr qreal radius = 16;
    QString _name;
};

} // namespace

// The base frame gets an app bar titled for the gallery with an About icon button as its only
// action, plus 280 and the parent. The Menu button is added as the leading item afterwards through
// appBar().
GalleryWindow::GalleryWindow(QWidget* parent)
    : QuelmScreenFrame(
        quelmAppBar(QStringLiteral("青岚 · 组件库"),
                    {new QuelmIconButton(quelmIcon(QuelmIconName::info), QStringLiteral("About"))}),
        280, parent)
{
    appBar()->setLeading(
        new QuelmIconButton(quelmIcon(QuelmIconName::menu), QStringLiteral("Menu")));
    // The three columns split the width equally, stretch 1 each, and align to the top, so shorter
    // columns keep their height instead of stretching to match the tallest.
    auto* content = new QWidget;
    auto* columns = new QHBoxLayout(content);
    columns->setContentsMargins(20, 16, 20, 40);
    columns->setSpacing(28);
    columns->addWidget(cardsAndButtons(), 1, Qt::AlignTop);
    columns->addWidget(badgesTagsAndFields(), 1, Qt::AlignTop);
    columns->addWidget(shadowsPaletteAndBars(), 1, Qt::AlignTop);
    // The frame takes the finished content as its scrolling area, so the window can be shorter
    // than the tallest column.
    setScrollContent(content);
}

// First column: the status panel, two guide cards and the button variants. Only the learn card
// reacts to a tap; the screenshot card is made tappable but gets no connection here.
QWidget* GalleryWindow::cardsAndButtons()
{
    auto* holder = new QWidget;
    auto* layout = column(holder);
    layout->addWidget(statusPanel());

    addSection(layout, QStringLiteral("功能指引"));
    auto* tappable = guideCard(QuelmIconName::crop, QStringLiteral("截图翻译"),
                               QStringLiteral("按下快捷键后框选屏幕任意区域进行翻译。"),
                               new QuelmTag(QStringLiteral("Ctrl+Alt+Shift+M"),
                                            quelmColor(QuelmPalette::primary)));
    tappable->setTappable(true);
    layout->addWidget(tappable);
    auto* learn = guideCard(QuelmIconName::school, QStringLiteral("英语学习"),
                            QStringLiteral("按主题练习词汇、写作、阅读、听力与口语。点击前往学习页。"),
                            chevron());
    learn->setTappable(true);
    // The window is the connection's context object, so the lambda is dropped if the window is
    // destroyed before the card.
    connect(learn, &QuelmCard::tapped, this,
            [this] { quelmSnackBar(this, QStringLiteral("已切换到学习页")); });
    layout->addWidget(learn);

    addSection(layout, QStringLiteral("按钮"));
    auto* start = new QuelmPrimaryButton(QStringLiteral("开始学习"));
    start->setIcon(quelmIcon(QuelmIconName::school, Qt::white));
    start->setExpand(true);
    layout->addWidget(start);
    auto* save = new QuelmPrimaryButton(QStringLiteral("保存"));
    auto* disabled = new QuelmPrimaryButton(QStringLiteral("提交"));
    // A disabled button beside an enabled twin puts both states in one row for comparison.
    disabled->setEnabled(false);
    layout->addWidget(row({save, disabled}, 14));
    auto* again = new QuelmSecondaryButton(QStringLiteral("重新生成"));
    again->setIcon(quelmIcon(QuelmIconName::history));
    auto* cancel = new QuelmSecondaryButton(QStringLiteral("Cancel"));
    layout->addWidget(row({again, cancel}, 14));
    return holder;
}

// Second column: a card with one label of each text style from large title down to small body,
// then icon badges, tags and input fields.
QWidget* GalleryWindow::badgesTagsAndFields()
{
    auto* holder = new QWidget;
    auto* layout = column(holder);

    auto* styles = new QuelmCard;
    auto* texts = new QWidget;
    auto* textLayout = new QVBoxLayout(texts);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(6);
    textLayout->addWidget(quelmLabel(QStringLiteral("青岚翻译 Quelm"), QuelmTextStyle::titleLarge));
    textLayout->addWidget(quelmLabel(QStringLiteral("本周学习 Weekly review"),
                                     QuelmTextStyle::titleMedium));
    textLayout->addWidget(quelmLabel(
        QStringLiteral("选中文本并复制后，按下快捷键即可翻译剪贴板内容。Copy text, then press "
                       "the shortcut."),
        QuelmTextStyle::bodyMedium));
    textLayout->addWidget(quelmLabel(QStringLiteral("消耗 5 点岚露 · uses 5 credits"),
                                     QuelmTextStyle::bodySmall));
    styles->setChild(texts);
    styles->setPadding(QMargins(20, 18, 20, 18));
    layout->addWidget(styles);

    addSection(layout, QStringLiteral("图标徽章与标签"));
    // Four badges with differing icon, colour and size arguments, shown in one row at 12 px
    // spacing.
    layout->addWidget(row(
        {
            new QuelmIconBadge(quelmIcon(QuelmIconName::translate),
                               quelmColor(QuelmPalette::primary), 24, 12),
            new QuelmIconBadge(quelmIcon(QuelmIconName::bolt), quelmColor(QuelmPalette::warning),
                               18, 8),
            new QuelmIconBadge(quelmIcon(QuelmIconName::checkCircle),
                               quelmColor(QuelmPalette::positive), 36, 18),
            new QuelmIconBadge(quelmIcon(QuelmIconName::error), quelmColor(QuelmPalette::error), 22,
                               10),
        },
        12));
    QList<QWidget*> tags;
    // One tag per level, coloured by quelmDifficultyColor. Lowercase b1 sits beside B1, so any
    // difference in the colour given to the two spellings shows side by side.
    for (const char* level : {"A1", "A2", "B1", "B2", "C1", "C2", "b1"})
        tags.append(new QuelmTag(QLatin1String(level), quelmDifficultyColor(QLatin1String(level))));
    layout->addWidget(row(tags, 8));
    layout->addWidget(
        row({new QuelmTag(QStringLiteral("短语"), quelmColor(QuelmPalette::primary)),
             new QuelmTag(QStringLiteral("已掌握"), quelmColor(QuelmPalette::positive)),
             new QuelmTag(QStringLiteral("易错"), quelmColor(QuelmPalette::error))},
            8));

    addSection(layout, QStringLiteral("输入框"));
    auto* email = new QLineEdit;
    // quelmInputDecoration styles the field with a placeholder and a leading icon. The password
    // call below also passes a trailing icon and gets back a QAction for it.
    quelmInputDecoration(email, QStringLiteral("邮箱地址"), quelmIcon(QuelmIconName::mail));
    layout->addWidget(email);
    auto* password = new QLineEdit(QStringLiteral("secret-pass"));
    password->setEchoMode(QLineEdit::Password);
    QAction* reveal = quelmInputDecoration(
        password, QStringLiteral("密码"), quelmIcon(QuelmIconName::lock),
        quelmIcon(QuelmIconName::visibility, quelmColor(QuelmPalette::primary)));
    // Each trigger flips the field between Password and Normal echo. The field is the context
    // object, so the connection ends when the field is deleted.
    connect(reveal, &QAction::triggered, password, [password] {
        password->setEchoMode(password->echoMode() == QLineEdit::Password ? QLineEdit::Normal
                                                                          : QLineEdit::Password);
    });
    layout->addWidget(password);
    auto* topic = new QLineEdit(QStringLiteral("Travel in Japan"));
    quelmInputDecoration(topic, QStringLiteral("输入主题"));
    // main() looks this object name up after start-up and gives the field focus, so the gallery
    // shows a focused field among unfocused ones.
    topic->setObjectName(QStringLiteral("focusedField"));
    layout->addWidget(topic);
    auto* locked = new QLineEdit;
    quelmInputDecoration(locked, QStringLiteral("不可编辑"));
    // Disabled after decoration, so the field shows the disabled state alongside the enabled ones.
    locked->setEnabled(false);
    layout->addWidget(locked);
    auto* essay = new QTextEdit;
    quelmInputDecoration(essay, QStringLiteral("写下你的作文…"));
    essay->setFixedHeight(110);
    layout->addWidget(essay);
    return holder;
}

// Third column: a card of standard Qt controls styled by the theme helpers, a navigation bar,
// shadow samples, palette swatches and snack-bar triggers.
QWidget* GalleryWindow::shadowsPaletteAndBars()
{
    auto* holder = new QWidget;
    auto* layout = column(holder);

    auto* controls = new QWidget;
    // Grid rows: radio buttons in column 0 and check boxes in column 1 on rows 0–1, the combo box
    // and progress bar on row 2, and the text buttons spanning both columns on row 3.
    auto* grid = new QGridLayout(controls);
    grid->setContentsMargins(0, 0, 0, 0);
    // Both radio buttons end up with controls as their parent, so Qt's auto-exclusivity makes them
    // one group, with this one checked.
    auto* all = new QRadioButton(QStringLiteral("翻译所有单词"));
    all->setChecked(true);
    grid->addWidget(all, 0, 0);
    grid->addWidget(new QRadioButton(QStringLiteral("过滤简单单词")), 1, 0);
    auto* remember = new QCheckBox(QStringLiteral("记住我"));
    remember->setChecked(true);
    grid->addWidget(remember, 0, 1);
    grid->addWidget(new QCheckBox(QStringLiteral("自动朗读")), 1, 1);
    auto* combo = new QComboBox;
    quelmStyleComboBox(*combo);
    combo->addItems({QStringLiteral("英 → 中"), QStringLiteral("中 → 英")});
    grid->addWidget(combo, 2, 0);
    auto* progress = new QProgressBar;
    quelmStyleProgressBar(*progress);
    // 62 on the default 0–100 range; with the text hidden and the height fixed at 6 px, the bar is
    // a thin track.
    progress->setValue(62);
    progress->setTextVisible(false);
    progress->setFixedHeight(6);
    grid->addWidget(progress, 2, 1);
    auto* cancel = new QPushButton(QStringLiteral("取消"));
    auto* confirm = new QPushButton(QStringLiteral("确定"));
    quelmStyleTextButton(*cancel);
    quelmStyleTextButton(*confirm);
    grid->addWidget(row({cancel, confirm}, 4), 3, 0, 1, 2);
    auto* controlsCard = new QuelmCard(controls);
    controlsCard->setPadding(QMargins(18, 14, 18, 14));
    layout->addWidget(controlsCard);

    addSection(layout, QStringLiteral("底部导航"));
    auto* navigation = new QuelmNavigationBar;
    navigation->addDestination(quelmIcon(QuelmIconName::translate), QStringLiteral("翻译"));
    navigation->addDestination(quelmIcon(QuelmIconName::school), QStringLiteral("学习"));
    // The selection follows a tapped destination through this connection, which feeds the emitted
    // index back into setCurrentIndex.
    connect(navigation, &QuelmNavigationBar::destinationSelected, navigation,
            &QuelmNavigationBar::setCurrentIndex);
    layout->addWidget(navigation);

    addSection(layout, QStringLiteral("阴影"));
    // The three shadow sets side by side at 22 px spacing, each on an identical white box, so the
    // shadow is the only thing that differs.
    auto* samples = row({new ShadowSample(QStringLiteral("card"), QuelmShadows::card()),
                         new ShadowSample(QStringLiteral("subtle"), QuelmShadows::subtle()),
                         new ShadowSample(QStringLiteral("floating"), QuelmShadows::floating())},
                        22);
    // The wider margins, 24 px at the bottom, add room between the samples and the next section
    // heading.
    samples->setContentsMargins(4, 4, 4, 24);
    layout->addWidget(samples);

    addSection(layout, QStringLiteral("色板"));
    auto* swatches = new QWidget;
    auto* swatchGrid = new QGridLayout(swatches);
    swatchGrid->setContentsMargins(0, 0, 0, 0);
    swatchGrid->setSpacing(8);
    // Fourteen palette entries, laid out four per row below.
    const QList<QRgb> colors{
        QuelmPalette::primary,        QuelmPalette::primaryDark, QuelmPalette::primaryLight,
        QuelmPalette::pageBackground, QuelmPalette::highlight,   QuelmPalette::heading,
        QuelmPalette::body,           QuelmPalette::muted,       QuelmPalette::inputFill,
        QuelmPalette::divider,        QuelmPalette::surface,     QuelmPalette::positive,
        QuelmPalette::warning,        QuelmPalette::error};
    for (int i = 0; i < colors.size(); ++i) {
        // Masking with 0xFFFFFF drops the alpha byte of the QRgb, and the arg pads to six hex
        // digits. For example, 0xFF00A0B0 prints as 00A0B0 rather than A0B0.
        auto* swatch = new QLabel(QStringLiteral("%1").arg(colors[i] & 0xFFFFFF, 6, 16, QChar('0')).toUpper());
        swatch->setAlignment(Qt::AlignCenter);
        swatch->setFixedHeight(34);
        // qGray folds red, green and blue into one 0–255 value. Below 150 the swatch counts as
        // dark and gets white text, otherwise #6B5D54; pure black gives 0 and so white text.
        const bool dark = qGray(colors[i]) < 150;
        swatch->setStyleSheet(QStringLiteral("background:#%1; color:%2; border-radius:8px;"
                                             " border:1px solid #F1ECE4; font-size:11px;")
                                  .arg(colors[i] & 0xFFFFFF, 6, 16, QChar('0'))
                                  .arg(dark ? QStringLiteral("white") : QStringLiteral("#6B5D54")));
        // i / 4 and i % 4 fill four columns row by row. With 14 colours, the last row (row 3)
        // holds indices 12 and 13 in its first two cells.
        swatchGrid->addWidget(swatch, i / 4, i % 4);
    }
    layout->addWidget(swatches);

    addSection(layout, QStringLiteral("提示条"));
    // Three triggers, one per snack-bar variant; each lambda uses the window as both its
    // connection context and the snack bar's host.
    auto* info = new QuelmSecondaryButton(QStringLiteral("普通"));
    connect(info, &QAbstractButton::clicked, this,
            [this] { quelmSnackBar(this, QStringLiteral("已加入生词本")); });
    auto* error = new QuelmSecondaryButton(QStringLiteral("错误"));
    connect(error, &QAbstractButton::clicked, this,
            [this] { quelmSnackBar(this, QStringLiteral("Exception: 网络连接失败"), true); });
    auto* plain = new QuelmSecondaryButton(QStringLiteral("Plain"));
    connect(plain, &QAbstractButton::clicked, this, [this] {
        quelmPlainSnackBar(this, QStringLiteral("新快捷键注册失败，已保留原快捷键"));
    });
    layout->addWidget(row({info, error, plain}, 10));
    layout->addWidget(quelmDivider());
    layout->addWidget(quelmLabel(QStringLiteral("新的提示会立即替换当前提示。"),
                                 QuelmTextStyle::bodySmall));
    return holder;
}

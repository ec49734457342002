/*
 * Gives the about page's heading, its paragraph and the policy link labels in the catalogue's
 * language.
 */
#include "l10n/sections/about_texts.h"

using namespace Qt::Literals::StringLiterals;

QString AboutTexts::whyQuelm() const
{
    return pick(u"Why Quelm?"_s, u"为什么叫《青岚》？"_s);
}
QString AboutTexts::aboutParagraph() const
{
    // The Chinese text has two paragraphs split by a blank line, while the English has one.
    return pick(
        u"Quelm is a desktop AI companion for learning Simplified Chinese from real-world content. Translate what you see, understand it in English, and turn it into vocabulary you can keep learning."_s,
        u"「青」是远山的颜色，也是“青出于蓝”的青：愿每一次查词和复习，都让你比昨天更进一步。\n\n「岚」是山间的雾气，轻而常在。青岚想做这样一阵山风，安静地陪在你的屏幕旁，把你看到的文字变成真正记得住的语言。"_s);
}
QString AboutTexts::privacyPolicy() const
{
    return pick(u"Privacy Policy"_s, u"隐私政策"_s);
}
QString AboutTexts::termsOfService() const
{
    return pick(u"Terms of Service"_s, u"服务条款"_s);
}
QString AboutTexts::refundPolicy() const
{
    return pick(u"Refund Policy"_s, u"退款政策"_s);
}
QString AboutTexts::copyrightPolicy() const
{
    return pick(u"Copyright / DMCA"_s, u"版权投诉"_s);
}
QString AboutTexts::versionLabel(const QString& version) const
{
    // Both languages get the same string, so "2.1.0" gives "v2.1.0" in either.
    return pick(u"v"_s + version, u"v"_s + version);
}

/*
 * Builds the wording of the data export and deletion-request flow. Each method hands pick an
 * English and a Chinese string, and pick decides which one is returned. Both arguments are
 * evaluated before the call, so both language strings are assembled even though only one is
 * returned.
 */
#include "l10n/sections/privacy_texts.h"

using namespace Qt::Literals::StringLiterals;

QString PrivacyTexts::requestDataDeletionQuestion() const
{
    return pick(u"Request data deletion?"_s, u"确认申请删除数据？"_s);
}
QString PrivacyTexts::deletionRequestExplanation() const
{
    return pick(
        u"This records a request for support. It does not immediately delete your account, history, or credits."_s,
        u"这只会记录一条客服申请，不会立刻删除账号、历史或积分。"_s);
}
QString PrivacyTexts::submitRequest() const
{
    return pick(u"Submit request"_s, u"提交申请"_s);
}
// The address is inserted as given. The English sentence ends with a period right after it, while
// the Chinese sets it off with spaces.
QString PrivacyTexts::deletionRequestRecorded(const QString& supportAddress) const
{
    return pick(u"We recorded your deletion request. Support will follow up at "_s + supportAddress
                    + u'.',
                u"已记录您的删除申请。客服将通过 "_s + supportAddress + u" 跟进。"_s);
}
QString PrivacyTexts::couldNotSubmitDeletionRequest(const QString& error) const
{
    // The caller's error is appended verbatim after a colon and space, so an empty error leaves
    // the message ending in that separator.
    return pick(u"Could not submit the deletion request: "_s + error,
                u"提交删除申请失败: "_s + error);
}
QString PrivacyTexts::savedTo(const QString& path) const
{
    return pick(u"Saved to "_s + path, u"已保存到 "_s + path);
}
QString PrivacyTexts::couldNotExportData(const QString& error) const
{
    return pick(u"Could not export your data: "_s + error, u"导出失败: "_s + error);
}

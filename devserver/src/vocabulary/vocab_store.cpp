/*
 * Reads and writes one user's rows of the vocabulary table through the caller's transaction. All
 * reads share one column list and one record() mapping, so the positions 0 to 7 in columns must
 * match the indices record() reads. Adding is an upsert keyed on user and word, followed by
 * reading the row back. Listing counts the user's rows, then fetches one ordered page.
 */
#include "vocabulary/vocab_store.h"

#include "core/clock.h"
#include "store/database.h"
#include "store/row_list.h"

namespace devserver {

namespace {

// New words first come due for review one day after they are added, 86400 seconds.
constexpr std::int64_t firstReviewDelay = 24 * 60 * 60;

// Ends with a space so a WHERE clause can be appended directly.
constexpr const char* columns = "SELECT id, word, translation, phonetic, example, review_stage, "
                                "next_review_at, created_at FROM vocabulary ";

Json record(const Statement& row)
{
    Json item;
    item["id"] = row.int64(0);
    item["word"] = row.text(1);
    item["translation"] = row.text(2);
    item["phonetic"] = row.optionalText(3) ? Json(*row.optionalText(3)) : Json(nullptr);
    item["example"] = row.optionalText(4) ? Json(*row.optionalText(4)) : Json(nullptr);
    item["review_stage"] = row.int64(5);
    item["next_review_date"] = isoUtc(row.int64(6));
    item["created_at"] = isoUtc(row.int64(7));
    return item;
}

// Every order ends with id DESC as a tie breaker, so rows with equal sort keys keep a fixed order
// from page to page; time falls through to the default after the switch.
const char* orderClause(VocabOrder order)
{
    switch (order) {
    case VocabOrder::word:
        return "ORDER BY word COLLATE NOCASE, id DESC ";
    case VocabOrder::review:
        return "ORDER BY next_review_at, id DESC ";
    case VocabOrder::time:
        break;
    }
    return "ORDER BY created_at DESC, id DESC ";
}

} // namespace

Json addVocab(Database& tx, std::int64_t userId, const VocabWord& word)
{
    const std::int64_t now = unixNow();
    // For a word already in the book only the three texts change; review_stage, next_review_at and
    // created_at keep their first values.
    tx.prepare("INSERT INTO vocabulary (user_id, word, translation, phonetic, example, review_stage, "
               "next_review_at, created_at) VALUES (?, ?, ?, ?, ?, 0, ?, ?) "
               "ON CONFLICT (user_id, word) DO UPDATE SET translation = excluded.translation, "
               "phonetic = excluded.phonetic, example = excluded.example")
        .bindAll(userId, word.word, word.translation, word.phonetic, word.example, now + firstReviewDelay, now)
        .run();
    auto row = tx.prepare(std::string(columns) + "WHERE user_id = ? AND word = ?");
    row.bindAll(userId, word.word);
    row.step();
    return record(row);
}

Json vocabPage(Database& tx, std::int64_t userId, std::int64_t page, std::int64_t size, VocabOrder order)
{
    auto count = tx.prepare("SELECT COUNT(*) FROM vocabulary WHERE user_id = ?");
    count.bindAll(userId);
    count.step();
    auto rows = tx.prepare(std::string(columns) + "WHERE user_id = ? " + orderClause(order) + "LIMIT ? OFFSET ?");
    // Page 1 starts at offset 0; page 3 with size 20 skips 40 rows.
    rows.bindAll(userId, size, (page - 1) * size);
    Json records = Json::array();
    while (rows.step())
        records.push_back(record(rows));
    return pageJson(std::move(records), count.int64(0), page, size);
}

bool removeVocab(Database& tx, std::int64_t userId, std::int64_t id)
{
    tx.prepare("DELETE FROM vocabulary WHERE id = ? AND user_id = ?").bindAll(id, userId).run();
    // changes() counts the rows the DELETE removed, so zero means no entry with that id belonged
    // to this user.
    return tx.changes() > 0;
}

Json allVocab(Database& tx, std::int64_t userId)
{
    return userRows(tx, std::string(columns) + "WHERE user_id = ? ORDER BY id", userId, record);
}

} // namespace devserver

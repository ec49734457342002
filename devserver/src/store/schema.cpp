#include "store/schema.h"

#include "store/database.h"

#include <array>
#include <string>

namespace devserver {

namespace {

// Index i moves a file from version i to i+1. In the first script, every per-user table references
// users(id) with ON DELETE CASCADE. The credit_balance CHECK makes the database itself refuse a
// negative balance. reset_codes is keyed by user_id, so a user holds at most one code. vocabulary
// allows one row per word per user. learning_topics.user_id may be NULL for the five seeded preset
// topics, which carry created_at 0 and sort_order 1 to 5. The last script adds replaced_by, which
// links a used refresh token to the one issued in its place.
constexpr std::array steps{
    R"sql(
CREATE TABLE users (
    id INTEGER PRIMARY KEY,
    email TEXT NOT NULL UNIQUE,
    nickname TEXT,
    password_hash TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    credit_balance INTEGER NOT NULL DEFAULT 0 CHECK (credit_balance >= 0),
    subscription_plan TEXT NOT NULL DEFAULT 'free',
    subscription_end INTEGER,
    last_daily_gift TEXT,
    token_generation INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE refresh_tokens (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    token_hash TEXT NOT NULL UNIQUE,
    created_at INTEGER NOT NULL,
    expires_at INTEGER NOT NULL,
    used_at INTEGER,
    revoked INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE reset_codes (
    user_id INTEGER PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
    code_hash TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    expires_at INTEGER NOT NULL,
    attempts INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE credit_ledger (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    amount INTEGER NOT NULL,
    transaction_type TEXT NOT NULL,
    description TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX credit_ledger_user ON credit_ledger(user_id, id);
CREATE TABLE history (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    image TEXT,
    result_json TEXT NOT NULL,
    model_name TEXT NOT NULL,
    status TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX history_user ON history(user_id, id);
CREATE TABLE vocabulary (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    word TEXT NOT NULL,
    translation TEXT NOT NULL,
    phonetic TEXT,
    example TEXT,
    review_stage INTEGER NOT NULL DEFAULT 0,
    next_review_at INTEGER NOT NULL,
    created_at INTEGER NOT NULL,
    UNIQUE (user_id, word)
);
CREATE TABLE orders (
    id TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    plan_sku TEXT NOT NULL,
    amount_usd REAL NOT NULL,
    status TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    paid_at INTEGER
);
CREATE TABLE deletion_requests (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    note TEXT NOT NULL,
    status TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE TABLE support_tickets (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    category TEXT NOT NULL,
    subject TEXT NOT NULL,
    body TEXT NOT NULL,
    status TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
)sql",
    // Learning topics: the preset ones (no owner) and each user's own, with per-user word lists
    // and progress.
    R"sql(
CREATE TABLE learning_topics (
    id INTEGER PRIMARY KEY,
    user_id INTEGER REFERENCES users(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    description TEXT NOT NULL,
    difficulty TEXT NOT NULL,
    icon TEXT NOT NULL,
    sort_order INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL
);
CREATE INDEX learning_topics_user ON learning_topics(user_id, id);
CREATE TABLE learning_words (
    id INTEGER PRIMARY KEY,
    topic_id INTEGER NOT NULL REFERENCES learning_topics(id) ON DELETE CASCADE,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    word TEXT NOT NULL,
    translation TEXT NOT NULL,
    phonetic TEXT NOT NULL,
    pos TEXT NOT NULL,
    example TEXT NOT NULL,
    example_cn TEXT NOT NULL,
    sort_order INTEGER NOT NULL,
    learned INTEGER NOT NULL DEFAULT 0,
    UNIQUE (topic_id, user_id, word)
);
CREATE TABLE learning_progress (
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    topic_id INTEGER NOT NULL REFERENCES learning_topics(id) ON DELETE CASCADE,
    writings_completed INTEGER NOT NULL DEFAULT 0,
    readings_completed INTEGER NOT NULL DEFAULT 0,
    listenings_completed INTEGER NOT NULL DEFAULT 0,
    speakings_completed INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (user_id, topic_id)
);
INSERT INTO learning_topics (user_id, name, description, difficulty, icon, sort_order, created_at) VALUES
    (NULL, '早餐', '点餐、食物和早晨的习惯', 'A1', '🍳', 1, 0),
    (NULL, '旅行', '机场、酒店、问路和观光', 'A2', '✈️', 2, 0),
    (NULL, '天气', '天气预报、季节和气温', 'A2', '🏠', 3, 0),
    (NULL, '运动', '健身、比赛和户外活动', 'B1', '🏃', 4, 0),
    (NULL, '工作', '办公室、会议和同事', 'B1', '💼', 5, 0);
)sql",
    // Skill practice: generated passages with their questions and answer keys, writing tasks
    // with their marked essays, and speaking sessions with their turns.
    R"sql(
CREATE TABLE practice_exercises (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    topic_id INTEGER NOT NULL REFERENCES learning_topics(id) ON DELETE CASCADE,
    kind TEXT NOT NULL,
    title TEXT NOT NULL,
    content TEXT NOT NULL,
    difficulty TEXT NOT NULL,
    word_count INTEGER NOT NULL,
    duration_seconds INTEGER NOT NULL,
    submitted INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL
);
CREATE INDEX practice_exercises_user ON practice_exercises(user_id, id);
CREATE TABLE practice_quizzes (
    id INTEGER PRIMARY KEY,
    exercise_id INTEGER NOT NULL REFERENCES practice_exercises(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    question_type TEXT NOT NULL,
    question TEXT NOT NULL,
    options_json TEXT NOT NULL,
    correct_answer TEXT NOT NULL,
    explanation TEXT NOT NULL
);
CREATE INDEX practice_quizzes_exercise ON practice_quizzes(exercise_id, position);
CREATE TABLE writing_exercises (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    topic_id INTEGER NOT NULL REFERENCES learning_topics(id) ON DELETE CASCADE,
    task_json TEXT NOT NULL,
    essay TEXT,
    feedback_json TEXT,
    score REAL,
    created_at INTEGER NOT NULL
);
CREATE INDEX writing_exercises_user ON writing_exercises(user_id, id);
CREATE TABLE speaking_sessions (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    topic_id INTEGER NOT NULL REFERENCES learning_topics(id) ON DELETE CASCADE,
    mode TEXT NOT NULL,
    scenario_json TEXT NOT NULL,
    target_turns INTEGER NOT NULL,
    feedback_json TEXT,
    score REAL,
    created_at INTEGER NOT NULL
);
CREATE INDEX speaking_sessions_user ON speaking_sessions(user_id, id);
CREATE TABLE speaking_turns (
    id INTEGER PRIMARY KEY,
    session_id INTEGER NOT NULL REFERENCES speaking_sessions(id) ON DELETE CASCADE,
    role TEXT NOT NULL,
    text TEXT NOT NULL,
    corrections_json TEXT
);
CREATE INDEX speaking_turns_session ON speaking_turns(session_id, id);
)sql",
    R"sql(
ALTER TABLE refresh_tokens ADD COLUMN replaced_by INTEGER REFERENCES refresh_tokens(id);
)sql",
};

// Returns the number of scripts already applied; a file that has never been migrated reports 0, so
// every step runs. The 0 fallback also covers a query that yields no row.
int schemaVersion(Database& db)
{
    auto query = db.prepare("PRAGMA user_version");
    return query.step() ? static_cast<int>(query.int64(0)) : 0;
}

} // namespace

void migrateSchema(Database& db)
{
    // Starts at the recorded version, so earlier steps are skipped. A file whose version is at or
    // past the number of scripts runs nothing and is not rejected.
    for (int version = schemaVersion(db); version < static_cast<int>(steps.size()); ++version) {
        db.transaction([&](Database& tx) {
            // A script may hold several statements separated by semicolons, so it goes through
            // execute rather than a prepared statement.
            tx.execute(steps[static_cast<std::size_t>(version)]);
            // Bumped inside the same transaction as the script, so the number always names exactly
            // the scripts whose statements were applied with it. For example, after the first
            // script it becomes 1.
            tx.execute(("PRAGMA user_version = " + std::to_string(version + 1)).c_str());
        });
    }
}

} // namespace devserver

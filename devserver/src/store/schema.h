#pragma once

namespace devserver {

class Database;

// Brings the file up to the newest schema, one numbered step per transaction
// (PRAGMA user_version records the last step applied).
void migrateSchema(Database& db);

} // namespace devserver

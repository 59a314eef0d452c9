/*
 * Builds the schema of the clip history as a list of named steps, each a function that runs SQL on
 * the connection it is given and returns the first failure. The first step creates the tables,
 * indexes and a full-text index kept up to date by triggers; a later one removes that index with
 * its triggers, and the others add columns to clip. The steps share no state except the database
 * itself, so each relies on the tables left by those registered before it.
 */
#include "storage/SchemaMigrations.h"

namespace tovanel {

namespace {

// Stops at the first statement that fails and hands its error back. It undoes nothing itself, so
// statements that ran earlier in the list are not reversed here.
StorageResult<void> runAll(DatabaseConnection& db, std::initializer_list<const char*> statements)
{
    for (const char* sql : statements) {
        if (auto ran = db.execute(QString::fromUtf8(sql)); !ran) {
            return ran;
        }
    }
    return {};
}

// The list order matters: the indexes and triggers name clip, so that table comes first. clipFts
// reads its text from clip through the implicit rowid and keeps no copy, which is why the delete
// and update triggers must pass the old column values to take a row's words out of the index. The
// unique index on contentHash refuses a second clip with the same hash.
StorageResult<void> initial(DatabaseConnection& db)
{
    return runAll(db,
        {
            "CREATE TABLE clip (\n"
            "  id TEXT PRIMARY KEY,\n"
            "  kind TEXT NOT NULL CHECK (kind IN ('text', 'link', 'code', 'image', 'color', 'file')),\n"
            "  contentText TEXT NOT NULL DEFAULT '',\n"
            "  preview TEXT NOT NULL DEFAULT '',\n"
            "  ocrText TEXT,\n"
            "  ocrConfidence TEXT,\n"
            "  contentHash TEXT NOT NULL,\n"
            "  blobPath TEXT,\n"
            "  thumbnailData BLOB,\n"
            "  title TEXT,\n"
            "  note TEXT,\n"
            "  linkDomain TEXT,\n"
            "  codeLanguage TEXT,\n"
            "  lineCount INTEGER,\n"
            "  pixelWidth INTEGER,\n"
            "  pixelHeight INTEGER,\n"
            "  imageFormat TEXT,\n"
            "  sourceApp TEXT,\n"
            "  sourceBundleID TEXT,\n"
            "  firstCopiedAt DOUBLE NOT NULL,\n"
            "  lastCopiedAt DOUBLE NOT NULL,\n"
            "  updatedAt DOUBLE NOT NULL,\n"
            "  copyCount INTEGER NOT NULL DEFAULT 1,\n"
            "  byteSize INTEGER,\n"
            "  isPinned BOOLEAN NOT NULL DEFAULT 0,\n"
            "  isPrivate BOOLEAN NOT NULL DEFAULT 0,\n"
            "  isPreviewOnly BOOLEAN NOT NULL DEFAULT 0,\n"
            "  cloudState TEXT NOT NULL DEFAULT 'none',\n"
            "  cloudRef TEXT\n"
            ")",
            "CREATE INDEX clip_lastCopiedAt_id ON clip(lastCopiedAt, id)",
            "CREATE INDEX clip_kind ON clip(kind)",
            "CREATE INDEX clip_isPinned ON clip(isPinned)",
            "CREATE UNIQUE INDEX clip_contentHash ON clip(contentHash)",
            "CREATE TABLE collection (\n"
            "  id TEXT PRIMARY KEY,\n"
            "  name TEXT NOT NULL,\n"
            "  type TEXT NOT NULL CHECK (type IN ('smart', 'manual')),\n"
            "  ruleJSON TEXT,\n"
            "  sortOrder INTEGER NOT NULL DEFAULT 0,\n"
            "  createdAt DOUBLE NOT NULL,\n"
            "  updatedAt DOUBLE NOT NULL\n"
            ")",
            "CREATE TABLE collectionMembership (\n"
            "  collectionId TEXT NOT NULL REFERENCES collection(id) ON DELETE CASCADE,\n"
            "  clipId TEXT NOT NULL REFERENCES clip(id) ON DELETE CASCADE,\n"
            "  PRIMARY KEY (collectionId, clipId)\n"
            ")",
            "CREATE TABLE meta (\n"
            "  key TEXT PRIMARY KEY,\n"
            "  value TEXT\n"
            ")",
            // The full-text index of the first schema; the next-but-one migration removes it again.
            "CREATE VIRTUAL TABLE clipFts USING fts5(\n"
            "  contentText, ocrText, note,\n"
            "  content='clip',\n"
            "  tokenize=\"unicode61 remove_diacritics 1 tokenchars '_#./-+@'\",\n"
            "  prefix='2 3'\n"
            ")",
            "CREATE TRIGGER clipFts_afterInsert AFTER INSERT ON clip BEGIN\n"
            "  INSERT INTO clipFts(rowid, contentText, ocrText, note)\n"
            "  VALUES (new.rowid, new.contentText, new.ocrText, new.note);\n"
            "END",
            "CREATE TRIGGER clipFts_afterDelete AFTER DELETE ON clip BEGIN\n"
            "  INSERT INTO clipFts(clipFts, rowid, contentText, ocrText, note)\n"
            "  VALUES ('delete', old.rowid, old.contentText, old.ocrText, old.note);\n"
            "END",
            "CREATE TRIGGER clipFts_afterUpdate AFTER UPDATE ON clip BEGIN\n"
            "  INSERT INTO clipFts(clipFts, rowid, contentText, ocrText, note)\n"
            "  VALUES ('delete', old.rowid, old.contentText, old.ocrText, old.note);\n"
            "  INSERT INTO clipFts(rowid, contentText, ocrText, note)\n"
            "  VALUES (new.rowid, new.contentText, new.ocrText, new.note);\n"
            "END",
        });
}

// The triggers go before the table. They belong to clip, so dropping clipFts alone would leave
// them behind, and the next insert into clip would fail on a missing table.
StorageResult<void> dropPlaintextFTS(DatabaseConnection& db)
{
    // Finds triggers by their SQL text as well as their table, since those from the first step sit
    // on clip and only mention clipFts in their bodies.
    auto names
        = db.fetchColumn(QStringLiteral("SELECT name FROM sqlite_master\n"
                                        "WHERE type = 'trigger' AND (sql LIKE '%clipFts%' OR tbl_name = 'clipFts')"));
    if (!names) {
        return names.error();
    }
    for (const auto& value : names.value()) {
        QString name = value.toText().value_or(QString());
        // Inside a quoted SQL identifier a double quote is written twice: a"b becomes a""b.
        name.replace(QLatin1Char('"'), QLatin1String("\"\""));
        if (auto dropped = db.execute(QStringLiteral("DROP TRIGGER IF EXISTS \"%1\"").arg(name)); !dropped) {
            return dropped;
        }
    }
    return db.execute(QStringLiteral("DROP TABLE IF EXISTS clipFts"));
}

} // namespace

DatabaseMigrator makeHistoryMigrator()
{
    DatabaseMigrator migrator;
    migrator.registerMigration(QStringLiteral("v1.initial"), initial);
    // SQLite accepts a new NOT NULL column only with a non-null default. Existing rows all get
    // 0.0, so among them the page order falls through to lastCopiedAt.
    migrator.registerMigration(QStringLiteral("v2.pinSortOrder"), [](DatabaseConnection& db) {
        return db.execute(QStringLiteral("ALTER TABLE clip ADD COLUMN sortOrder DOUBLE NOT NULL DEFAULT 0.0"));
    });
    migrator.registerMigration(QStringLiteral("v3.dropPlaintextFTS"), dropPlaintextFTS);
    // Nullable with no default: existing rows read NULL, which becomes an entry without an edit
    // time.
    migrator.registerMigration(QStringLiteral("v4.editedAt"), [](DatabaseConnection& db) {
        return db.execute(QStringLiteral("ALTER TABLE clip ADD COLUMN editedAt DOUBLE"));
    });
    migrator.registerMigration(QStringLiteral("v5.richBlobPath"), [](DatabaseConnection& db) {
        return db.execute(QStringLiteral("ALTER TABLE clip ADD COLUMN richBlobPath TEXT"));
    });
    return migrator;
}

} // namespace tovanel

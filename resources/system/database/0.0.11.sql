REPLACE INTO preferences (configuration, content) VALUES ('device.id', lower(hex(randomblob(4))) || '-' || lower(hex(randomblob(2))) || '-4' || substr(lower(hex(randomblob(2))), 2) || '-' || substr('89ab', 1 + (abs(random()) % 4), 1) || substr(lower(hex(randomblob(2))), 2) || '-' || lower(hex(randomblob(6))));
--X
CREATE TABLE IF NOT EXISTS deletions (
    uuid TEXT NOT NULL PRIMARY KEY,
    table_name TEXT NOT NULL,
    deleted_at INTEGER NOT NULL,
    deleted_by TEXT
);
--X
ALTER TABLE default_triggers ADD COLUMN uuid TEXT;
--X
ALTER TABLE default_triggers ADD COLUMN modified_at INTEGER;
--X
ALTER TABLE default_triggers ADD COLUMN modified_by TEXT;
--X
UPDATE default_triggers SET
    uuid = new_uuid(),
    modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER),
    modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id');
--X
CREATE UNIQUE INDEX default_triggers_uuid ON default_triggers (uuid);
--X
CREATE TRIGGER default_triggers_sync_insert AFTER INSERT ON default_triggers
WHEN NEW.uuid IS NULL OR NEW.modified_at IS NULL OR NEW.modified_by IS NULL
BEGIN
    UPDATE default_triggers SET
        uuid = IFNULL(NEW.uuid, lower(hex(randomblob(4))) || '-' || lower(hex(randomblob(2))) || '-4' || substr(lower(hex(randomblob(2))), 2) || '-' || substr('89ab', 1 + (abs(random()) % 4), 1) || substr(lower(hex(randomblob(2))), 2) || '-' || lower(hex(randomblob(6)))),
        modified_at = IFNULL(NEW.modified_at, CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER)),
        modified_by = IFNULL(NEW.modified_by, (SELECT content FROM preferences WHERE configuration = 'device.id'))
    WHERE rowid = NEW.rowid;
END;
--X
CREATE TRIGGER default_triggers_sync_undelete AFTER INSERT ON default_triggers
WHEN NEW.uuid IS NOT NULL
BEGIN
    DELETE FROM deletions WHERE uuid = NEW.uuid;
END;
--X
CREATE TRIGGER default_triggers_sync_update AFTER UPDATE ON default_triggers
WHEN NEW.modified_at IS OLD.modified_at AND NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    UPDATE default_triggers SET modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id') WHERE rowid = NEW.rowid;
END;
--X
CREATE TRIGGER default_triggers_sync_delete AFTER DELETE ON default_triggers
WHEN OLD.uuid IS NOT NULL AND NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    REPLACE INTO deletions (uuid, table_name, deleted_at, deleted_by) VALUES (OLD.uuid, 'default_triggers', CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), (SELECT content FROM preferences WHERE configuration = 'device.id'));
END;
--X
ALTER TABLE scales ADD COLUMN uuid TEXT;
--X
ALTER TABLE scales ADD COLUMN modified_at INTEGER;
--X
ALTER TABLE scales ADD COLUMN modified_by TEXT;
--X
UPDATE scales SET
    uuid = new_uuid(),
    modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER),
    modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id');
--X
CREATE UNIQUE INDEX scales_uuid ON scales (uuid);
--X
CREATE TRIGGER scales_sync_insert AFTER INSERT ON scales
WHEN NEW.uuid IS NULL OR NEW.modified_at IS NULL OR NEW.modified_by IS NULL
BEGIN
    UPDATE scales SET
        uuid = IFNULL(NEW.uuid, lower(hex(randomblob(4))) || '-' || lower(hex(randomblob(2))) || '-4' || substr(lower(hex(randomblob(2))), 2) || '-' || substr('89ab', 1 + (abs(random()) % 4), 1) || substr(lower(hex(randomblob(2))), 2) || '-' || lower(hex(randomblob(6)))),
        modified_at = IFNULL(NEW.modified_at, CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER)),
        modified_by = IFNULL(NEW.modified_by, (SELECT content FROM preferences WHERE configuration = 'device.id'))
    WHERE rowid = NEW.rowid;
END;
--X
CREATE TRIGGER scales_sync_undelete AFTER INSERT ON scales
WHEN NEW.uuid IS NOT NULL
BEGIN
    DELETE FROM deletions WHERE uuid = NEW.uuid;
END;
--X
CREATE TRIGGER scales_sync_update AFTER UPDATE ON scales
WHEN NEW.modified_at IS OLD.modified_at AND NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    UPDATE scales SET modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id') WHERE rowid = NEW.rowid;
END;
--X
CREATE TRIGGER scales_sync_delete AFTER DELETE ON scales
WHEN OLD.uuid IS NOT NULL AND NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    REPLACE INTO deletions (uuid, table_name, deleted_at, deleted_by) VALUES (OLD.uuid, 'scales', CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), (SELECT content FROM preferences WHERE configuration = 'device.id'));
END;
--X
ALTER TABLE moods ADD COLUMN uuid TEXT;
--X
ALTER TABLE moods ADD COLUMN modified_at INTEGER;
--X
ALTER TABLE moods ADD COLUMN modified_by TEXT;
--X
UPDATE moods SET
    uuid = new_uuid(),
    modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER),
    modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id');
--X
CREATE UNIQUE INDEX moods_uuid ON moods (uuid);
--X
CREATE TRIGGER moods_sync_insert AFTER INSERT ON moods
WHEN NEW.uuid IS NULL OR NEW.modified_at IS NULL OR NEW.modified_by IS NULL
BEGIN
    UPDATE moods SET
        uuid = IFNULL(NEW.uuid, lower(hex(randomblob(4))) || '-' || lower(hex(randomblob(2))) || '-4' || substr(lower(hex(randomblob(2))), 2) || '-' || substr('89ab', 1 + (abs(random()) % 4), 1) || substr(lower(hex(randomblob(2))), 2) || '-' || lower(hex(randomblob(6)))),
        modified_at = IFNULL(NEW.modified_at, CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER)),
        modified_by = IFNULL(NEW.modified_by, (SELECT content FROM preferences WHERE configuration = 'device.id'))
    WHERE rowid = NEW.rowid;
END;
--X
CREATE TRIGGER moods_sync_undelete AFTER INSERT ON moods
WHEN NEW.uuid IS NOT NULL
BEGIN
    DELETE FROM deletions WHERE uuid = NEW.uuid;
END;
--X
CREATE TRIGGER moods_sync_update AFTER UPDATE ON moods
WHEN NEW.modified_at IS OLD.modified_at AND NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    UPDATE moods SET modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id') WHERE rowid = NEW.rowid;
END;
--X
CREATE TRIGGER moods_sync_delete AFTER DELETE ON moods
WHEN OLD.uuid IS NOT NULL AND NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    REPLACE INTO deletions (uuid, table_name, deleted_at, deleted_by) VALUES (OLD.uuid, 'moods', CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), (SELECT content FROM preferences WHERE configuration = 'device.id'));
END;
--X
ALTER TABLE triggers ADD COLUMN uuid TEXT;
--X
ALTER TABLE triggers ADD COLUMN modified_at INTEGER;
--X
ALTER TABLE triggers ADD COLUMN modified_by TEXT;
--X
UPDATE triggers SET
    uuid = new_uuid(),
    modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER),
    modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id');
--X
CREATE UNIQUE INDEX triggers_uuid ON triggers (uuid);
--X
CREATE TRIGGER triggers_sync_insert AFTER INSERT ON triggers
WHEN NEW.uuid IS NULL OR NEW.modified_at IS NULL OR NEW.modified_by IS NULL
BEGIN
    UPDATE triggers SET
        uuid = IFNULL(NEW.uuid, lower(hex(randomblob(4))) || '-' || lower(hex(randomblob(2))) || '-4' || substr(lower(hex(randomblob(2))), 2) || '-' || substr('89ab', 1 + (abs(random()) % 4), 1) || substr(lower(hex(randomblob(2))), 2) || '-' || lower(hex(randomblob(6)))),
        modified_at = IFNULL(NEW.modified_at, CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER)),
        modified_by = IFNULL(NEW.modified_by, (SELECT content FROM preferences WHERE configuration = 'device.id'))
    WHERE rowid = NEW.rowid;
END;
--X
CREATE TRIGGER triggers_sync_undelete AFTER INSERT ON triggers
WHEN NEW.uuid IS NOT NULL
BEGIN
    DELETE FROM deletions WHERE uuid = NEW.uuid;
END;
--X
CREATE TRIGGER triggers_sync_update AFTER UPDATE ON triggers
WHEN NEW.modified_at IS OLD.modified_at AND NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    UPDATE triggers SET modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id') WHERE rowid = NEW.rowid;
END;
--X
CREATE TRIGGER triggers_sync_delete AFTER DELETE ON triggers
WHEN OLD.uuid IS NOT NULL AND NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    REPLACE INTO deletions (uuid, table_name, deleted_at, deleted_by) VALUES (OLD.uuid, 'triggers', CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), (SELECT content FROM preferences WHERE configuration = 'device.id'));
END;
--X
ALTER TABLE strategies ADD COLUMN uuid TEXT;
--X
ALTER TABLE strategies ADD COLUMN modified_at INTEGER;
--X
ALTER TABLE strategies ADD COLUMN modified_by TEXT;
--X
UPDATE strategies SET
    uuid = new_uuid(),
    modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER),
    modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id');
--X
CREATE UNIQUE INDEX strategies_uuid ON strategies (uuid);
--X
CREATE TRIGGER strategies_sync_insert AFTER INSERT ON strategies
WHEN NEW.uuid IS NULL OR NEW.modified_at IS NULL OR NEW.modified_by IS NULL
BEGIN
    UPDATE strategies SET
        uuid = IFNULL(NEW.uuid, lower(hex(randomblob(4))) || '-' || lower(hex(randomblob(2))) || '-4' || substr(lower(hex(randomblob(2))), 2) || '-' || substr('89ab', 1 + (abs(random()) % 4), 1) || substr(lower(hex(randomblob(2))), 2) || '-' || lower(hex(randomblob(6)))),
        modified_at = IFNULL(NEW.modified_at, CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER)),
        modified_by = IFNULL(NEW.modified_by, (SELECT content FROM preferences WHERE configuration = 'device.id'))
    WHERE rowid = NEW.rowid;
END;
--X
CREATE TRIGGER strategies_sync_undelete AFTER INSERT ON strategies
WHEN NEW.uuid IS NOT NULL
BEGIN
    DELETE FROM deletions WHERE uuid = NEW.uuid;
END;
--X
CREATE TRIGGER strategies_sync_update AFTER UPDATE ON strategies
WHEN NEW.modified_at IS OLD.modified_at AND NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    UPDATE strategies SET modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id') WHERE rowid = NEW.rowid;
END;
--X
CREATE TRIGGER strategies_sync_delete AFTER DELETE ON strategies
WHEN OLD.uuid IS NOT NULL AND NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    REPLACE INTO deletions (uuid, table_name, deleted_at, deleted_by) VALUES (OLD.uuid, 'strategies', CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), (SELECT content FROM preferences WHERE configuration = 'device.id'));
END;
--X
ALTER TABLE activity_templates ADD COLUMN uuid TEXT;
--X
ALTER TABLE activity_templates ADD COLUMN modified_at INTEGER;
--X
ALTER TABLE activity_templates ADD COLUMN modified_by TEXT;
--X
UPDATE activity_templates SET
    uuid = new_uuid(),
    modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER),
    modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id');
--X
CREATE UNIQUE INDEX activity_templates_uuid ON activity_templates (uuid);
--X
CREATE TRIGGER activity_templates_sync_insert AFTER INSERT ON activity_templates
WHEN NEW.uuid IS NULL OR NEW.modified_at IS NULL OR NEW.modified_by IS NULL
BEGIN
    UPDATE activity_templates SET
        uuid = IFNULL(NEW.uuid, lower(hex(randomblob(4))) || '-' || lower(hex(randomblob(2))) || '-4' || substr(lower(hex(randomblob(2))), 2) || '-' || substr('89ab', 1 + (abs(random()) % 4), 1) || substr(lower(hex(randomblob(2))), 2) || '-' || lower(hex(randomblob(6)))),
        modified_at = IFNULL(NEW.modified_at, CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER)),
        modified_by = IFNULL(NEW.modified_by, (SELECT content FROM preferences WHERE configuration = 'device.id'))
    WHERE rowid = NEW.rowid;
END;
--X
CREATE TRIGGER activity_templates_sync_undelete AFTER INSERT ON activity_templates
WHEN NEW.uuid IS NOT NULL
BEGIN
    DELETE FROM deletions WHERE uuid = NEW.uuid;
END;
--X
CREATE TRIGGER activity_templates_sync_update AFTER UPDATE ON activity_templates
WHEN NEW.modified_at IS OLD.modified_at AND NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    UPDATE activity_templates SET modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id') WHERE rowid = NEW.rowid;
END;
--X
CREATE TRIGGER activity_templates_sync_delete AFTER DELETE ON activity_templates
WHEN OLD.uuid IS NOT NULL AND NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    REPLACE INTO deletions (uuid, table_name, deleted_at, deleted_by) VALUES (OLD.uuid, 'activity_templates', CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), (SELECT content FROM preferences WHERE configuration = 'device.id'));
END;
--X
ALTER TABLE activities ADD COLUMN uuid TEXT;
--X
ALTER TABLE activities ADD COLUMN modified_at INTEGER;
--X
ALTER TABLE activities ADD COLUMN modified_by TEXT;
--X
UPDATE activities SET
    uuid = new_uuid(),
    modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER),
    modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id');
--X
CREATE UNIQUE INDEX activities_uuid ON activities (uuid);
--X
CREATE TRIGGER activities_sync_insert AFTER INSERT ON activities
WHEN NEW.uuid IS NULL OR NEW.modified_at IS NULL OR NEW.modified_by IS NULL
BEGIN
    UPDATE activities SET
        uuid = IFNULL(NEW.uuid, lower(hex(randomblob(4))) || '-' || lower(hex(randomblob(2))) || '-4' || substr(lower(hex(randomblob(2))), 2) || '-' || substr('89ab', 1 + (abs(random()) % 4), 1) || substr(lower(hex(randomblob(2))), 2) || '-' || lower(hex(randomblob(6)))),
        modified_at = IFNULL(NEW.modified_at, CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER)),
        modified_by = IFNULL(NEW.modified_by, (SELECT content FROM preferences WHERE configuration = 'device.id'))
    WHERE rowid = NEW.rowid;
END;
--X
CREATE TRIGGER activities_sync_undelete AFTER INSERT ON activities
WHEN NEW.uuid IS NOT NULL
BEGIN
    DELETE FROM deletions WHERE uuid = NEW.uuid;
END;
--X
CREATE TRIGGER activities_sync_update AFTER UPDATE ON activities
WHEN NEW.modified_at IS OLD.modified_at AND NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    UPDATE activities SET modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id') WHERE rowid = NEW.rowid;
END;
--X
CREATE TRIGGER activities_sync_delete AFTER DELETE ON activities
WHEN OLD.uuid IS NOT NULL AND NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    REPLACE INTO deletions (uuid, table_name, deleted_at, deleted_by) VALUES (OLD.uuid, 'activities', CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), (SELECT content FROM preferences WHERE configuration = 'device.id'));
END;
--X
ALTER TABLE routines ADD COLUMN uuid TEXT;
--X
ALTER TABLE routines ADD COLUMN modified_at INTEGER;
--X
ALTER TABLE routines ADD COLUMN modified_by TEXT;
--X
UPDATE routines SET
    uuid = new_uuid(),
    modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER),
    modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id');
--X
CREATE UNIQUE INDEX routines_uuid ON routines (uuid);
--X
CREATE TRIGGER routines_sync_insert AFTER INSERT ON routines
WHEN NEW.uuid IS NULL OR NEW.modified_at IS NULL OR NEW.modified_by IS NULL
BEGIN
    UPDATE routines SET
        uuid = IFNULL(NEW.uuid, lower(hex(randomblob(4))) || '-' || lower(hex(randomblob(2))) || '-4' || substr(lower(hex(randomblob(2))), 2) || '-' || substr('89ab', 1 + (abs(random()) % 4), 1) || substr(lower(hex(randomblob(2))), 2) || '-' || lower(hex(randomblob(6)))),
        modified_at = IFNULL(NEW.modified_at, CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER)),
        modified_by = IFNULL(NEW.modified_by, (SELECT content FROM preferences WHERE configuration = 'device.id'))
    WHERE rowid = NEW.rowid;
END;
--X
CREATE TRIGGER routines_sync_undelete AFTER INSERT ON routines
WHEN NEW.uuid IS NOT NULL
BEGIN
    DELETE FROM deletions WHERE uuid = NEW.uuid;
END;
--X
CREATE TRIGGER routines_sync_update AFTER UPDATE ON routines
WHEN NEW.modified_at IS OLD.modified_at AND NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    UPDATE routines SET modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id') WHERE rowid = NEW.rowid;
END;
--X
CREATE TRIGGER routines_sync_delete AFTER DELETE ON routines
WHEN OLD.uuid IS NOT NULL AND NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    REPLACE INTO deletions (uuid, table_name, deleted_at, deleted_by) VALUES (OLD.uuid, 'routines', CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), (SELECT content FROM preferences WHERE configuration = 'device.id'));
END;
--X
ALTER TABLE routine_steps ADD COLUMN uuid TEXT;
--X
ALTER TABLE routine_steps ADD COLUMN modified_at INTEGER;
--X
ALTER TABLE routine_steps ADD COLUMN modified_by TEXT;
--X
UPDATE routine_steps SET
    uuid = new_uuid(),
    modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER),
    modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id');
--X
CREATE UNIQUE INDEX routine_steps_uuid ON routine_steps (uuid);
--X
CREATE TRIGGER routine_steps_sync_insert AFTER INSERT ON routine_steps
WHEN NEW.uuid IS NULL OR NEW.modified_at IS NULL OR NEW.modified_by IS NULL
BEGIN
    UPDATE routine_steps SET
        uuid = IFNULL(NEW.uuid, lower(hex(randomblob(4))) || '-' || lower(hex(randomblob(2))) || '-4' || substr(lower(hex(randomblob(2))), 2) || '-' || substr('89ab', 1 + (abs(random()) % 4), 1) || substr(lower(hex(randomblob(2))), 2) || '-' || lower(hex(randomblob(6)))),
        modified_at = IFNULL(NEW.modified_at, CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER)),
        modified_by = IFNULL(NEW.modified_by, (SELECT content FROM preferences WHERE configuration = 'device.id'))
    WHERE rowid = NEW.rowid;
END;
--X
CREATE TRIGGER routine_steps_sync_undelete AFTER INSERT ON routine_steps
WHEN NEW.uuid IS NOT NULL
BEGIN
    DELETE FROM deletions WHERE uuid = NEW.uuid;
END;
--X
CREATE TRIGGER routine_steps_sync_update AFTER UPDATE ON routine_steps
WHEN NEW.modified_at IS OLD.modified_at AND NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    UPDATE routine_steps SET modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id') WHERE rowid = NEW.rowid;
END;
--X
CREATE TRIGGER routine_steps_sync_delete AFTER DELETE ON routine_steps
WHEN OLD.uuid IS NOT NULL AND NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    REPLACE INTO deletions (uuid, table_name, deleted_at, deleted_by) VALUES (OLD.uuid, 'routine_steps', CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), (SELECT content FROM preferences WHERE configuration = 'device.id'));
END;
--X
ALTER TABLE cards ADD COLUMN uuid TEXT;
--X
ALTER TABLE cards ADD COLUMN modified_at INTEGER;
--X
ALTER TABLE cards ADD COLUMN modified_by TEXT;
--X
UPDATE cards SET
    uuid = new_uuid(),
    modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER),
    modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id');
--X
CREATE UNIQUE INDEX cards_uuid ON cards (uuid);
--X
CREATE TRIGGER cards_sync_insert AFTER INSERT ON cards
WHEN NEW.uuid IS NULL OR NEW.modified_at IS NULL OR NEW.modified_by IS NULL
BEGIN
    UPDATE cards SET
        uuid = IFNULL(NEW.uuid, lower(hex(randomblob(4))) || '-' || lower(hex(randomblob(2))) || '-4' || substr(lower(hex(randomblob(2))), 2) || '-' || substr('89ab', 1 + (abs(random()) % 4), 1) || substr(lower(hex(randomblob(2))), 2) || '-' || lower(hex(randomblob(6)))),
        modified_at = IFNULL(NEW.modified_at, CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER)),
        modified_by = IFNULL(NEW.modified_by, (SELECT content FROM preferences WHERE configuration = 'device.id'))
    WHERE rowid = NEW.rowid;
END;
--X
CREATE TRIGGER cards_sync_undelete AFTER INSERT ON cards
WHEN NEW.uuid IS NOT NULL
BEGIN
    DELETE FROM deletions WHERE uuid = NEW.uuid;
END;
--X
CREATE TRIGGER cards_sync_update AFTER UPDATE ON cards
WHEN NEW.modified_at IS OLD.modified_at AND NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    UPDATE cards SET modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id') WHERE rowid = NEW.rowid;
END;
--X
CREATE TRIGGER cards_sync_delete AFTER DELETE ON cards
WHEN OLD.uuid IS NOT NULL AND NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    REPLACE INTO deletions (uuid, table_name, deleted_at, deleted_by) VALUES (OLD.uuid, 'cards', CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), (SELECT content FROM preferences WHERE configuration = 'device.id'));
END;
--X
CREATE TRIGGER moods_scales_sync_insert AFTER INSERT ON moods_scales
WHEN NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    UPDATE moods SET modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id') WHERE id = NEW.moods_id;
END;
--X
CREATE TRIGGER moods_scales_sync_update AFTER UPDATE ON moods_scales
WHEN NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    UPDATE moods SET modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id') WHERE id = NEW.moods_id;
END;
--X
CREATE TRIGGER moods_scales_sync_delete AFTER DELETE ON moods_scales
WHEN NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    UPDATE moods SET modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id') WHERE id = OLD.moods_id;
END;
--X
CREATE TRIGGER triggers_data_sync_insert AFTER INSERT ON triggers_data
WHEN NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    UPDATE triggers SET modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id') WHERE id = NEW.triggers_id;
END;
--X
CREATE TRIGGER triggers_data_sync_update AFTER UPDATE ON triggers_data
WHEN NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    UPDATE triggers SET modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id') WHERE id = NEW.triggers_id;
END;
--X
CREATE TRIGGER triggers_data_sync_delete AFTER DELETE ON triggers_data
WHEN NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    UPDATE triggers SET modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id') WHERE id = OLD.triggers_id;
END;
--X
CREATE TRIGGER routine_done_sync_insert AFTER INSERT ON routine_done
WHEN NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    UPDATE routine_steps SET modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id') WHERE id = NEW.routine_steps_id;
END;
--X
CREATE TRIGGER routine_done_sync_update AFTER UPDATE ON routine_done
WHEN NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    UPDATE routine_steps SET modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id') WHERE id = NEW.routine_steps_id;
END;
--X
CREATE TRIGGER routine_done_sync_delete AFTER DELETE ON routine_done
WHEN NOT EXISTS (SELECT 1 FROM preferences WHERE configuration = 'sync.paused')
BEGIN
    UPDATE routine_steps SET modified_at = CAST(ROUND((julianday('now') - 2440587.5) * 86400000) AS INTEGER), modified_by = (SELECT content FROM preferences WHERE configuration = 'device.id') WHERE id = OLD.routine_steps_id;
END;
--X
DELETE FROM preferences WHERE configuration = 'version';
--X
INSERT INTO preferences (configuration, content) VALUES ('version', '0.0.11');
--X
REPLACE INTO preferences (configuration, content) VALUES ('show.welcome_page', '1');

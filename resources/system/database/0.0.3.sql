DELETE FROM preferences WHERE configuration = 'version';
--X
INSERT INTO preferences (configuration, content) VALUES ('version', '0.0.3');
--X
INSERT OR IGNORE INTO preferences (configuration, content) VALUES ('trigger_statistics_back', '2');
--X
ALTER TABLE default_triggers DROP COLUMN start;
--X
ALTER TABLE default_triggers DROP COLUMN stop;
--X
ALTER TABLE default_triggers DROP COLUMN position;
--X
ALTER TABLE default_triggers DROP COLUMN icon;

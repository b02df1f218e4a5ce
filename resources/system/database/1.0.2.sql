DELETE FROM preferences WHERE configuration = 'version';
--X
INSERT INTO preferences (configuration, content) VALUES ('version', '1.0.2');
--X
REPLACE INTO preferences (configuration, content) VALUES ('show.welcome_page', '1');
--X
CREATE INDEX IF NOT EXISTS moods_day ON moods (date(stamp));
--X
CREATE INDEX IF NOT EXISTS triggers_day ON triggers (date(stamp));
--X
CREATE INDEX IF NOT EXISTS triggers_data_triggers_id ON triggers_data (triggers_id);
--X
CREATE INDEX IF NOT EXISTS moods_latest ON moods (stamp, id);

DELETE FROM preferences WHERE configuration = 'version';
--X
INSERT INTO preferences (configuration, content) VALUES ('version', '0.0.6');
--X
REPLACE INTO preferences (configuration, content) VALUES ('show.welcome_page', '1');
--X
INSERT OR IGNORE INTO preferences (configuration, content) VALUES
    ('energy.budget', '12'),
    ('energy.adapt_to_mood', '1'),
    ('overload.message', '');
--X
ALTER TABLE triggers ADD COLUMN notes TEXT DEFAULT '';
--X
CREATE TABLE scales (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    type INTEGER NOT NULL DEFAULT 0,
    active INTEGER NOT NULL DEFAULT 0,
    position INTEGER NOT NULL DEFAULT 0
);
--X
INSERT INTO scales (name, type, active, position) VALUES
    ('Sleep quality', 0, 0, 1),
    ('Medication taken', 1, 0, 2),
    ('Masking effort', 0, 0, 3);
--X
CREATE TABLE moods_scales (
    moods_id INTEGER NOT NULL REFERENCES moods (id) ON UPDATE CASCADE ON DELETE CASCADE,
    scales_id INTEGER NOT NULL REFERENCES scales (id) ON UPDATE CASCADE ON DELETE CASCADE,
    value INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (moods_id, scales_id)
);
--X
CREATE TABLE strategies (id INTEGER PRIMARY KEY, text TEXT NOT NULL, position INTEGER NOT NULL DEFAULT 0);
--X
INSERT INTO strategies (text, position) VALUES
    ('Put on headphones', 1),
    ('Go to a quiet place', 2),
    ('Breathe slowly', 3),
    ('Drink a glass of water', 4);
--X
CREATE TABLE activity_templates (name TEXT NOT NULL PRIMARY KEY, cost INTEGER NOT NULL DEFAULT 1);
--X
INSERT INTO activity_templates (name, cost) VALUES
    ('Work or school', 4),
    ('Appointment', 3),
    ('Meeting people', 3),
    ('Shopping', 2),
    ('Housework', 2),
    ('Phone call', 1),
    ('Rest', -2);
--X
CREATE TABLE activities (
    id INTEGER PRIMARY KEY,
    day TEXT NOT NULL,
    name TEXT NOT NULL,
    cost INTEGER NOT NULL DEFAULT 1,
    done INTEGER NOT NULL DEFAULT 0,
    position INTEGER NOT NULL DEFAULT 0
);
--X
CREATE INDEX activities_day ON activities (day);

CREATE TABLE preferences (configuration TEXT PRIMARY KEY, content TEXT);
--X
INSERT INTO preferences (configuration, content) VALUES ('version', '0.0.1');
--X
CREATE TABLE moods (id INTEGER PRIMARY KEY, stamp TEXT, emotion INTEGER, energy INTEGER, stress INTEGER, notes TEXT);
--X
CREATE TABLE default_triggers (name TEXT NOT NULL PRIMARY KEY, start INTEGER DEFAULT 0, stop INTEGER DEFAULT 10, position INTEGER DEFAULT 0, icon TEXT NOT NULL);
--X
CREATE TABLE triggers (id INTEGER PRIMARY KEY, stamp TEXT);
--X
CREATE TABLE triggers_data (
    id INTEGER PRIMARY KEY,
    triggers_id INTEGER REFERENCES triggers (id) ON UPDATE CASCADE ON DELETE CASCADE,
    default_triggers_name TEXT REFERENCES default_triggers (name) ON UPDATE CASCADE ON DELETE CASCADE,
    position INTEGER DEFAULT 0
);
--X
INSERT INTO default_triggers (name, icon) VALUES
    ('Volume', 'qrc:/images/icons/volume.svg'),
    ('Light', 'qrc:/images/icons/light.svg'),
    ('Contacts', 'qrc:/images/icons/contacts.svg'),
    ('Plan changes', 'qrc:/images/icons/plan.svg'),
    ('Activities', 'qrc:/images/icons/activities.svg'),
    ('Health', 'qrc:/images/icons/health.svg');

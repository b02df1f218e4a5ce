DELETE FROM preferences WHERE configuration = 'version';
--X
INSERT INTO preferences (configuration, content) VALUES ('version', '0.0.7');
--X
REPLACE INTO preferences (configuration, content) VALUES ('show.welcome_page', '1');
--X
INSERT OR IGNORE INTO preferences (configuration, content) VALUES
    ('warning.enabled', '1'),
    ('plan.warning_minutes', '10');
--X
ALTER TABLE activities ADD COLUMN time TEXT NOT NULL DEFAULT '';
--X
ALTER TABLE activities ADD COLUMN duration INTEGER NOT NULL DEFAULT 0;
--X
CREATE TABLE routines (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    reminder TEXT NOT NULL DEFAULT '',
    position INTEGER NOT NULL DEFAULT 0
);
--X
CREATE TABLE routine_steps (
    id INTEGER PRIMARY KEY,
    routines_id INTEGER NOT NULL REFERENCES routines (id) ON UPDATE CASCADE ON DELETE CASCADE,
    text TEXT NOT NULL,
    position INTEGER NOT NULL DEFAULT 0
);
--X
CREATE TABLE routine_done (
    routine_steps_id INTEGER NOT NULL REFERENCES routine_steps (id) ON UPDATE CASCADE ON DELETE CASCADE,
    day TEXT NOT NULL,
    PRIMARY KEY (routine_steps_id, day)
);
--X
INSERT INTO routines (id, name, position) VALUES
    (1, 'Morning', 1),
    (2, 'Evening', 2),
    (3, 'Prepare an appointment', 3);
--X
INSERT INTO routine_steps (routines_id, text, position) VALUES
    (1, 'Get up', 1),
    (1, 'Drink a glass of water', 2),
    (1, 'Brush teeth', 3),
    (1, 'Get dressed', 4),
    (1, 'Have breakfast', 5),
    (1, 'Pack bag', 6),
    (2, 'Look at tomorrow''s plan', 1),
    (2, 'Lay out clothes', 2),
    (2, 'Brush teeth', 3),
    (2, 'Screens off', 4),
    (3, 'Check time and place', 1),
    (3, 'Plan the way there', 2),
    (3, 'Write down questions', 3),
    (3, 'Pack headphones', 4),
    (3, 'Plan a break afterwards', 5);
--X
CREATE TABLE cards (
    id INTEGER PRIMARY KEY,
    text TEXT NOT NULL,
    symbol TEXT NOT NULL DEFAULT '',
    position INTEGER NOT NULL DEFAULT 0
);
--X
INSERT INTO cards (text, symbol, position) SELECT content, '💬', 0 FROM preferences WHERE configuration = 'overload.message' AND TRIM(IFNULL(content, '')) <> '';
--X
INSERT INTO cards (text, symbol, position) VALUES
    ('I am overwhelmed right now and can''t talk well. Please give me some quiet and time. I will get back to you.', '🫧', 1),
    ('I need a break.', '✋', 2),
    ('It is too loud for me.', '🔇', 3),
    ('Please write it down for me.', '✍️', 4),
    ('I can''t speak right now, but I can hear you.', '🤐', 5),
    ('Please speak slowly and one thing at a time.', '🐢', 6),
    ('I need to be alone for a moment.', '🚪', 7),
    ('Yes', '👍', 8),
    ('No', '👎', 9);
--X
DELETE FROM preferences WHERE configuration = 'overload.message';

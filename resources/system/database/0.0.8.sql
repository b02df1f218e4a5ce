DELETE FROM preferences WHERE configuration = 'version';
--X
INSERT INTO preferences (configuration, content) VALUES ('version', '0.0.8');
--X
REPLACE INTO preferences (configuration, content) VALUES ('show.welcome_page', '1');
--X
INSERT OR IGNORE INTO preferences (configuration, content) VALUES
    ('plan.recovery', '1'),
    ('plan.recovery_threshold', '3'),
    ('plan.recovery_minutes', '30');
--X
ALTER TABLE routines ADD COLUMN kind TEXT NOT NULL DEFAULT 'routine';
--X
INSERT INTO routines (name, position, kind) VALUES ('Packing list for on the go', (SELECT IFNULL(MAX(position), 0) + 1 FROM routines), 'checklist');
--X
INSERT INTO routine_steps (routines_id, text, position)
    SELECT (SELECT MAX(id) FROM routines), 'Keys', 1
    UNION ALL
    SELECT (SELECT MAX(id) FROM routines), 'Phone and charger', 2
    UNION ALL
    SELECT (SELECT MAX(id) FROM routines), 'Wallet or ticket', 3
    UNION ALL
    SELECT (SELECT MAX(id) FROM routines), 'Bottle of water', 4
    UNION ALL
    SELECT (SELECT MAX(id) FROM routines), 'Snack', 5
    UNION ALL
    SELECT (SELECT MAX(id) FROM routines), 'Medication', 6;
--X
INSERT INTO routines (name, position, kind) VALUES ('Sensory emergency kit', (SELECT IFNULL(MAX(position), 0) + 1 FROM routines), 'checklist');
--X
INSERT INTO routine_steps (routines_id, text, position)
    SELECT (SELECT MAX(id) FROM routines), 'Headphones or earplugs', 1
    UNION ALL
    SELECT (SELECT MAX(id) FROM routines), 'Sunglasses or cap', 2
    UNION ALL
    SELECT (SELECT MAX(id) FROM routines), 'Stim toy or fidget', 3
    UNION ALL
    SELECT (SELECT MAX(id) FROM routines), 'Something soft or a familiar smell', 4
    UNION ALL
    SELECT (SELECT MAX(id) FROM routines), 'Chewing gum or something to chew', 5
    UNION ALL
    SELECT (SELECT MAX(id) FROM routines), 'Communication cards (in the app)', 6;

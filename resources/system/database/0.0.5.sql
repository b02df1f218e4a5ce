DELETE FROM preferences WHERE configuration = 'version';
--X
INSERT INTO preferences (configuration, content) VALUES ('version', '0.0.5');
--X
INSERT OR IGNORE INTO preferences (configuration, content) VALUES
    ('show.background_images', '1'),
    ('show.emotions_text', '0'),
    ('show.welcome_page', '1');

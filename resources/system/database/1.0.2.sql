DELETE FROM preferences WHERE configuration = 'version';
--X
INSERT INTO preferences (configuration, content) VALUES ('version', '1.0.2');
--X
REPLACE INTO preferences (configuration, content) VALUES ('show.welcome_page', '1');

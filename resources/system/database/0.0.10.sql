DELETE FROM preferences WHERE configuration = 'version';
--X
INSERT INTO preferences (configuration, content) VALUES ('version', '0.0.10');
--X
REPLACE INTO preferences (configuration, content) VALUES ('show.welcome_page', '1');
